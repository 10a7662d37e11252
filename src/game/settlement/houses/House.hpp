#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Template.hpp"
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

    /// Seconds of one sleep.
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    Vec3 GetDoor() const { return door->Position(); }
    /// The name of its floor's navigation area.
    std::string_view GetHouseAreaMask() const;
    /// Null for a house without bed points.
    Object* GetRandBedPos() const;
    SleepEffect& GetSleepEffect() const { return Self().Get<SleepEffect>(); }

    /// Makes it appear after a while, unless it stands or is being built.
    void Build();
    void Active(bool active);
    bool IsActive() const { return _isActive; }
    /// Swings its gate open and shut, if it has one.
    void GateAnims();

private:
    static constexpr float kBuildSeconds = 3;

    float time = 0;
    Ref<Object> door;
    Ref<Object> model;
    Template cloudEffect;
    std::vector<Ref<Object>> gateTransforms;
    int houseFloor = 0;
    AudioClip clip;
    Ref<Object> bedPoints;

    Ref<IFeedbackPlayer> _feedbackPlayer;
    TimerSystem _buildTimer{kBuildSeconds, *this};
    Tween _anim;
    bool _isActive = false;
    bool _isBuilding = false;
};

}  // namespace brindle
