/*
 * Manages a house from its building to its sleepers. The first TakeBed decides whether the model
 * stands at once or waits for Build, whose timer ends in Active. Sleepers borrow beds and outdoor
 * spots through TakeSpot, which notes them in _takenSpots until LeaveSpot removes them.
 * SleepEffect counts sleepers separately, to run one effect for all of them.
 */
#include "game/settlement/houses/House.hpp"

#include <algorithm>
#include <array>

#include "engine/core/Log.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/navigation/AreaMask.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/settings/IFeedbackPlayer.hpp"

namespace brindle {
namespace {

// Indexed by houseFloor, so the order matters, and the range check in Describe follows the length
// of this list.
const std::array kFloorAreas{NeededName(AreaMask::kNames, "ZeroFloor"),
                             NeededName(AreaMask::kNames, "FirstFloor"),
                             NeededName(AreaMask::kNames, "SecondFloor")};
constexpr int kExperiencePerLevel = 2;
constexpr float kPopInSeconds = 2;
constexpr float kBuiltVolume = 0.5F;
constexpr float kGateDegrees = 90;
constexpr float kGateSwingSeconds = 0.75F;

}  // namespace

void SleepEffect::Describe(Fields& fields) {
    fields.Required("sleepEffect", sleepEffect);
}

void SleepEffect::PlaySleepEffect() {
    // Only the change from 0 to 1 starts the effect and only the change back to 0 stops it, so
    // calls to the two methods must come in pairs.
    if (++_currentPeopleCount == 1) sleepEffect->Play();
}

void SleepEffect::StopSleepEffect() {
    if (--_currentPeopleCount == 0) sleepEffect->Stop();
}

void House::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Optional("livingHuman", livingHuman);
    fields.Required("door", door);
    fields.Required("model", model);
    fields.Required("cloudEffect", cloudEffect);
    fields.Optional("gateTransforms", gateTransforms);
    fields.Optional("houseFloor", houseFloor);
    fields.Expect(houseFloor >= 0 && houseFloor < std::ssize(kFloorAreas), "houseFloor", "0, 1 or 2");
    fields.Required("clip", clip);
    fields.Optional("bedPoints", bedPoints);
    fields.Optional("sleepSpots", sleepSpots);
    fields.Required("capacity", capacity);
}

void House::Construct(IFeedbackPlayer& feedbackPlayer) {
    _feedbackPlayer = &feedbackPlayer;
}

void House::Start() {
    _levelSystem.emplace(ConstantLevelStrategy(kExperiencePerLevel), "House", true);
    _levelSystem->OnLevelChanged.Add(this, &House::OnLevelUp);
}

void House::TakeBed(bool isNewcomer) {
    // Only the first resident sets the state; later ones leave the house as it is, even half
    // built. Capacity is not checked here, so HasFreeBed has to be asked beforehand.
    if (_residents++ == 0) Active(!isNewcomer);
}

std::string_view House::GetHouseAreaMask() const {
    return kFloorAreas[houseFloor].name;
}

Object* House::TakeSpot(const Ref<Object>& spots, bool isRandom) {
    if (!spots || spots->Children().empty()) return nullptr;
    std::vector<Object*> free;
    for (Object* spot : spots->Children()) {
        // Spots are compared by identity. With four beds of which one is taken, three remain: a
        // random request draws among them, and an ordered one gets the first.
        if (std::find(_takenSpots.begin(), _takenSpots.end(), spot) == _takenSpots.end())
            free.push_back(spot);
    }
    // More sleepers than beds share them, as they always could.
    if (free.empty()) return isRandom ? Random::Pick(spots->Children()) : nullptr;
    Object* spot = isRandom ? Random::Pick(free) : free.front();
    _takenSpots.push_back(spot);
    return spot;
}

void House::Build() {
    // The exchange sets the flag and returns its old value in one step. Nothing clears it
    // afterwards, so the timer starts at most once.
    if (_isActive || std::exchange(_isBuilding, true)) return;
    _buildTimer.StartTimer([this] { Active(true); });
}

void House::Active(bool active) {
    _isActive = active;
    model->SetActive(active);
    // Hiding the house ends here, without sound, cloud or vibration.
    if (!active) return;
    // The tween grows the model from its present scale, so it has to start from nothing.
    model->SetLocalScale(Vec3(0));
    Tween::Scale(*model, 1, kPopInSeconds).Eased(Ease::OutElastic);
    cloudEffect.Instantiate(model->Position(), kNoRotation, &Self());
    _feedbackPlayer->PlaySound(clip, kBuiltVolume);
    _feedbackPlayer->Vibrate(HapticPreset::MediumImpact);
}

void House::GateAnims() {
    // A swing started halfway would take the leaves' present angle as the one to return to, and
    // leave them ajar.
    if (_anim.IsAlive()) return;
    float degrees = kGateDegrees;
    for (const Ref<Object>& leaf : gateTransforms) {
        // Two cycles with a yoyo go out and back, 1.5 seconds in all, and the second leaf turns by
        // -90 to mirror the first. The field keeps only the last leaf's tween, which can stand for
        // the others because they start together and last equally long.
        _anim = Tween::LocalRotation(*leaf, FromEuler({0, degrees, 0}), kGateSwingSeconds).Cycles(2).Yoyo();
        degrees = -degrees;
    }
}

void TentHouse::OnLevelUp() {
    Log::Info("Tent Tent House Level Up");
}

}  // namespace brindle
