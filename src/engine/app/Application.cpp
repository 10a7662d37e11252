/*
 * Opens the engine's shared services for one run, drives them through each frame in a fixed order,
 * and takes them down again. Most of the state lives behind static calls, which is why a second
 * application is refused while one runs. Scenes load only once the constructor has opened the
 * library, and frames follow the launch.
 */
#include "engine/app/Application.hpp"

#include <stdexcept>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Calendar.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/LaunchLocal.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/motion/TweenRun.hpp"
#include "engine/navigation/Navigation.hpp"
#include "engine/physics/Trigger.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/ui/Interface.hpp"

namespace brindle {
namespace {

// Collects every component before calling the first, so a callback that creates components does
// not disturb the walk; the new ones miss this call.
template <class... Args>
void CallEveryComponent(void (Component::*callback)(Args...), Args... args) {
    std::vector<Component*> components;
    for (const auto& scene : Scenes::All()) Lifecycle::CollectCreated(scene->Root(), components);
    for (Component* component : components) {
        Guarded(component->GetLife(), [&] { (component->*callback)(args...); });
    }
}

// Runs as many steps as the clock has due, which may be none or several in one frame.
void RunPhysics() {
    while (Clock::TakePhysicsStep()) {
        Lifecycle::RunPhysicsSteps();
    }
}

}  // namespace

// The check comes before anything is touched, so a refused second application leaves the running
// one as it was. `content` and `audio` must not be null here, while `storage` and `calendar` may
// be.
Application::Application(const Host& host, const TypeRegistry& types) : _host(host) {
    if (_running) throw std::logic_error("an application is running already");
    _running = this;
    Clock::Reset();
    Random::Seed(host.seed);
    Calendar::Open(host.calendar);
    Preferences::Open(host.storage);
    host.audio->SetSuspended(false);
    Library::Open(*host.content, types);
    Interface::Open();
}

// Components hear of the quit while their scenes are still whole, and `OnQuit` has reached all of
// them before the first `OnLeave`. `_running` is cleared last, so `GetHost` works throughout the
// teardown.
Application::~Application() {
    CallEveryComponent(&Component::OnQuit);
    CallEveryComponent(&Component::OnLeave);
    Scenes::UnloadAll();
    LaunchState::ResetAll();
    _running = nullptr;
}

void Application::Launch(std::string_view firstScene) {
    Scenes::LoadNow(firstScene);
}

void Application::RunFrame(float seconds) {
    if (_isPaused) return;
    Clock::BeginFrame(seconds);
    Input::RunFrame();
    // Whatever arrived between frames starts before the next scene is injected.
    Lifecycle::RunStarts();
    Scenes::RunNextOperation();
    RunPhysics();
    // Starts what the scene operation and the physics steps brought in, before its first update.
    Lifecycle::RunStarts();
    Scenes::TickServices();
    Trigger::MarkStarts();
    Lifecycle::RunUpdates();
    Routines::Advance();
    Navigation::Advance();
    TweenRun::AdvanceAll();
    Trigger::SweepAll();
    Animator::AdvanceAll();
    ParticleSystem::AdvanceAll();
    // What this frame made starts now, so that it is never drawn half set up.
    Lifecycle::RunStarts();
    Lifecycle::RunAfterFrames();
    // Comes after the updates and the after-frame calls, so that what was destroyed during the
    // frame is cleared away once they are done.
    Lifecycle::RunDestruction();
    Interface::Settle();
    _host.audio->Mix(seconds);
}

void Application::SetPaused(bool paused) {
    // `exchange` stores the new state and hands back the old, so repeating the same state calls
    // nobody twice.
    if (std::exchange(_isPaused, paused) == paused) return;
    Input::CancelAll();
    _host.audio->SetSuspended(paused);
    CallEveryComponent(&Component::OnPause, paused);
    // Leaving is announced on the way to the background only, after every component has had
    // `OnPause`. Quitting while paused announces it once more.
    if (paused) CallEveryComponent(&Component::OnLeave);
}

}  // namespace brindle
