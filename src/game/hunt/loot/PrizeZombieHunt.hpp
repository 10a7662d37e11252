#pragma once

#include <functional>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Ref.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

class SettingsManager;
class Vehicle;

/// A pooled pickup that bounces out of a dead zombie and jumps onto the vehicle. It is only for show: the
/// kill has been paid already.
class PrizeZombieHunt final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _startScale = Self().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override { _tween.Stop(); }

    /// `onCollect` is not called if the vehicle is gone by then.
    void Init(Vehicle& target, SettingsManager& settingsManager, std::function<void()> onCollect);

private:
    Routine Fly();
    void PlaceInJump(Vec3 start, float share);
    void Disable() { SetActive(false); }

    AudioClip collectClip;
    float jumpHeight = 4;
    float jumpDuration = 0.3F;

    SettingsManager* _settingsManager = nullptr;
    Ref<Vehicle> _target;
    std::function<void()> _onCollect;
    Vec3 _startScale{1};
    Tween _tween;
};

}  // namespace brindle
