#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Template.hpp"
#include "game/foundation/levels/LevelSystem.hpp"
#include "game/foundation/movers/TimerSystem.hpp"

namespace brindle {

class IFeedbackPlayer;
class ParticleSystem;

/// Shows that a house has sleepers, for as long as it has any.
class SleepEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlaySleepEffect();
    void StopSleepEffect();

private:
    Ref<ParticleSystem> sleepEffect;

    int _currentPeopleCount = 0;
};

/// A tent or shelter in which villagers sleep. It is not there until its first villager has built it.
class House : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IFeedbackPlayer& feedbackPlayer);
    void Start() override;

    /// All of its beds, taken or not.
    int Capacity() const { return capacity; }
    bool HasFreeBed() const { return _residents < capacity; }
    /// The first resident finds the house standing, unless it is a newcomer, who has to build it.
    void TakeBed(bool isNewcomer);
    /// Multiplies the maximum that the villager counter shows.
    int GetLivingHuman() const { return livingHuman; }

    /// Seconds of one sleep.
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    Vec3 GetDoor() const { return door->Position(); }
    /// The name of its floor's navigation area.
    std::string_view GetHouseAreaMask() const;
    /// A bed point drawn at random, among those that nobody lies in while there are any; null for a house
    /// without bed points.
    Object* GetRandBedPos() { return TakeSpot(bedPoints, /*isRandom=*/true); }
    /// Whether the spot is one of its bed points.
    bool IsBed(const Object* spot) const { return spot && bedPoints && spot->Parent() == bedPoints.Get(); }
    /// The first free place to lie down in front of the house; null for a house without any, or when all are
    /// taken, and the sleeper then lies at the door.
    Object* TakeSleepSpot() { return TakeSpot(sleepSpots, /*isRandom=*/false); }
    /// Gives back a bed or a sleeping spot; null does nothing.
    void LeaveSpot(const Object* spot) { std::erase(_takenSpots, spot); }
    SleepEffect& GetSleepEffect() const { return Self().Get<SleepEffect>(); }

    /// Makes it appear after a while, unless it stands or is being built.
    void Build();
    void Active(bool active);
    bool IsActive() const { return _isActive; }
    bool HasGate() const { return !gateTransforms.empty(); }
    /// Swings its gate open and shut, if it has one.
    void GateAnims();

private:
    static constexpr float kBuildSeconds = 3;

    virtual void OnLevelUp() {}
    Object* TakeSpot(const Ref<Object>& spots, bool isRandom);

    float time = 0;
    int livingHuman = 1;
    Ref<Object> door;
    Ref<Object> model;
    Template cloudEffect;
    std::vector<Ref<Object>> gateTransforms;
    int houseFloor = 0;
    AudioClip clip;
    Ref<Object> bedPoints;
    /// Whose children are where its sleepers lie, one each, so that none lies on another.
    Ref<Object> sleepSpots;
    int capacity = 0;

    Ref<IFeedbackPlayer> _feedbackPlayer;
    TimerSystem _buildTimer{kBuildSeconds, *this};
    std::optional<LevelSystem> _levelSystem;
    Tween _anim;
    std::vector<const Object*> _takenSpots;
    int _residents = 0;
    bool _isActive = false;
    bool _isBuilding = false;
};

class TentHouse final : public House {
private:
    void OnLevelUp() override;
};

}  // namespace brindle
