/*
 * Drives the carriage through one run: SetVehicle hands over the vehicle, StartVehicle starts the
 * effects and Drive, and Drive moves the carriage each frame until it raises OnVehicleStop.
 * ProgressAfter turns elapsed seconds into a speed factor and a distance, so no frame builds on
 * the one before. SetVehicle must come first, since the rest uses the current vehicle.
 */
#include "game/hunt/vehicle/VehicleController.hpp"

#include <array>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/settings/GameSettings.hpp"
#include "game/hunt/screens/Healthbar.hpp"
#include "game/hunt/vehicle/Vehicle.hpp"

namespace brindle {
namespace {

/// A part of a run, in which the speed factor eases (out-cubic) from one value to another.
struct Leg {
    float seconds;
    float from;
    float to;
};

// The durations add up to 6.05, as kRunSeconds must, and the distances to 0.75 + 3.05 + 0.8125 +
// 0.1875 = 4.8 seconds at full speed. Each leg starts at the factor where the last one ended, or
// the speed would jump.
constexpr std::array<Leg, 4> kLegs{{{1, 0, 1}, {3.05F, 1, 1}, {1, 1, 0.75F}, {1, 0.75F, 0}}};
constexpr Vec3 kRearUpDegrees{0, 0, 6};
constexpr float kRearUpSeconds = 1;
constexpr float kLevelOutSeconds = 0.5F;

struct RunProgress {
    float factor = 0;
    /// The factor's integral so far: seconds at full speed.
    float travelled = 0;
};

RunProgress ProgressAfter(float seconds) {
    RunProgress progress;
    for (const Leg& leg : kLegs) {
        const float done = Clamp01(seconds / leg.seconds);
        const float left = 1 - done;
        const float excess = leg.from - leg.to;
        progress.factor = leg.to + excess * left * left * left;
        // The exact integral of the factor over the leg so far. Half a second into a run, the
        // factor is 0.875 and the distance 0.265625.
        progress.travelled += leg.seconds * (leg.to * done + excess * (1 - left * left * left * left) / 4);
        seconds -= leg.seconds;
        // Going on would overwrite the factor with the next leg's start. Past the end no leg is
        // left, and the result stays at factor 0 and distance 4.8.
        if (seconds <= 0) break;
    }
    return progress;
}

}  // namespace

void VehicleController::Describe(Fields& fields) {
    fields.Required("healthBar", healthBar);
    fields.Required("speed", speed);
    fields.Required("startClip", startClip);
    fields.Required("engine", engine);
    fields.Required("settings", settings);
}

void VehicleController::Construct(CameraShaker& cameraShaker, SettingsManager& settingsManager) {
    _cameraShaker = &cameraShaker;
    _settingsManager = &settingsManager;
}

void VehicleController::SetVehicle(Vehicle& vehicle) {
    _currentVehicle = &vehicle;
    vehicle.SetShaker(*_cameraShaker);
    ShowSpeed(0);
}

void VehicleController::StartVehicle() {
    _isMoving = true;
    _currentVehicle->PlaySmokeParticle();
    _settingsManager->ZombieHuntPlaySound(startClip, 1);
    GameEvents::OnVehicleStart.Raise();
    Object& pivot = _currentVehicle->GetModelPivot();
    // Turns the pivot inside the model, so that it does not clash with the hit wobble on the model
    // itself.
    Sequence(pivot)
        .Chain(Tween::LocalRotation(pivot, FromEuler(kRearUpDegrees), kRearUpSeconds))
        .Chain(Tween::LocalRotation(pivot, kNoRotation, kLevelOutSeconds));
    StartRoutine(Drive());
}

Routine VehicleController::Drive() {
    const Vec3 start = Position();
    const double startTime = Clock::Now();
    engine->Play();
    for (float seconds = 0; seconds < kRunSeconds;) {
        co_await NextFrame();
        seconds = static_cast<float>(Clock::Now() - startTime);
        const RunProgress progress = ProgressAfter(seconds);
        Self().SetPosition(start + Self().Right() * (speed * progress.travelled));
        ShowSpeed(progress.factor);
    }
    engine->Stop();
    _isMoving = false;
    GameEvents::OnVehicleStop.Raise();
}

void VehicleController::ShowSpeed(float factor) const {
    _currentVehicle->SetWheelSpeed(factor);
    // Asked again each frame, so turning the sound off takes effect during a run; the loop plays
    // on silently.
    engine->SetVolume(settings->IsSoundOn() ? factor : 0);
}

}  // namespace brindle
