#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "game/foundation/camera/CameraShaker.hpp"
#include "game/foundation/settings/SettingsManager.hpp"

namespace brindle {

class AudioSource;
class GameSettings;
class Healthbar;
class Vehicle;

class IZombieTarget {
public:
    virtual Vec3 GetPoint() const = 0;

protected:
    ~IZombieTarget() = default;
};

/// The road carriage, which takes the vehicle and the camera along in runs of a fixed length. Its place
/// follows from the time since the start, so every run is equally long at any frame rate.
class VehicleController final : public Component, public IZombieTarget {
public:
    static constexpr float kRunSeconds = 6.05F;

    void Describe(Fields& fields) override;
    void Construct(CameraShaker& cameraShaker, SettingsManager& settingsManager);

    void SetVehicle(Vehicle& vehicle);
    void StartVehicle();

    Vehicle* CurrentVehicle() const { return _currentVehicle.Get(); }
    bool IsMoving() const { return _isMoving; }
    Healthbar& HealthBar() const { return *healthBar; }
    Vec3 GetPoint() const override { return Position(); }

private:
    Routine Drive();
    void ShowSpeed(float factor) const;

    Ref<Healthbar> healthBar;
    /// Units a second at full speed. A run covers 4.8 times this.
    float speed = 0;
    AudioClip startClip;
    /// A loop that swells with the speed.
    Ref<AudioSource> engine;
    GameSettings* settings = nullptr;

    CameraShaker* _cameraShaker = nullptr;
    SettingsManager* _settingsManager = nullptr;
    Ref<Vehicle> _currentVehicle;
    bool _isMoving = false;
};

}  // namespace brindle
