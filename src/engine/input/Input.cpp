/*
 * Queues what the host feeds and plays it back when a frame begins. RunFrame clears the frame's
 * sums, then sends each queued entry to its Deliver overload, which updates the shared state
 * before any event is raised. Touches pass through PutDown or Follow to Report, which alone raises
 * the touch events. The queries read the same state, so handlers see it as of the entry being
 * delivered.
 */
#include "engine/input/Input.hpp"

#include <array>
#include <cctype>
#include <string>
#include <variant>

#include "engine/app/Application.hpp"
#include "engine/core/LaunchLocal.hpp"

namespace brindle {
namespace {

struct FedTouch {
    int finger;
    TouchPhase phase;
    Vec2 position;
};

struct FedScroll {
    Vec2 notches;
    Vec2 position;
};

struct Finger {
    int id = 0;
    bool isDown = false;
    bool hasLeftSlop = false;
    Vec2 position{0};
    Vec2 feltPosition{0};
};

struct FrameInput {
    bool wentDown = false;
    Vec2 delta{0};
    Vec2 scroll{0};
    std::string keys;
};

struct InputState {
    // One queue for all three kinds, which keeps their order among each other.
    std::vector<std::variant<FedTouch, FedScroll, char>> fed;
    std::array<Finger, Input::kSlots> fingers;
    FrameInput frame;
};

LaunchLocal<InputState> input;

void Report(int slot, TouchPhase phase, Vec2 position) {
    Finger& finger = input->fingers[slot];
    // Zero for a Began, as PutDown has already placed the finger.
    const Vec2 delta = position - finger.position;
    finger.position = position;
    finger.isDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    if (slot == 0) {
        input->frame.delta += delta;
        input->frame.wentDown |= phase == TouchPhase::Began;
    }
    Input::OnTouch.Raise({slot, phase, position, delta});
    Input::OnChanged.Raise(phase == TouchPhase::Canceled);
}

// Takes the first free slot. With both taken the touch is dropped, and its later moves match no
// slot.
void PutDown(const FedTouch& touch) {
    for (int slot = 0; slot < Input::kSlots; ++slot) {
        if (input->fingers[slot].isDown) continue;
        // Replacing the whole finger also clears hasLeftSlop from the touch before.
        input->fingers[slot] = {
            .id = touch.finger, .position = touch.position, .feltPosition = touch.position};
        Report(slot, TouchPhase::Began, touch.position);
        return;
    }
}

void Follow(int slot, const FedTouch& touch) {
    Finger& finger = input->fingers[slot];
    finger.feltPosition = touch.position;
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended) {
        // Position stays where the finger came down until the slop is left. Down at x 100, a move
        // to 110 changes only feltPosition; one to 130 is 30 away, more than 24, and is reported
        // with a delta of 30. From then on small moves count too.
        finger.hasLeftSlop |= glm::distance(finger.position, touch.position) > Input::kSlopRadius;
        // An end in a new place is reported as a move first, so the end itself has no delta.
        if (finger.hasLeftSlop && finger.position != touch.position) {
            Report(slot, TouchPhase::Moved, touch.position);
        }
    }
    if (touch.phase == TouchPhase::Moved) return;
    // A finger that comes down while it is down was lifted where the host could not see.
    Report(slot, touch.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Canceled,
           finger.position);
}

void Deliver(const FedTouch& touch) {
    for (int slot = 0; slot < Input::kSlots; ++slot) {
        if (input->fingers[slot].isDown && input->fingers[slot].id == touch.finger) Follow(slot, touch);
    }
    // After the loop, which has canceled and freed the slot if this finger was still down.
    if (touch.phase == TouchPhase::Began) PutDown(touch);
}

void Deliver(const FedScroll& scroll) {
    // With the pointer up, its position follows the wheel, so handlers can ask where the scroll
    // happened.
    if (!Input::IsPressed()) input->fingers[0].position = scroll.position;
    input->frame.scroll += scroll.notches;
    Input::OnScroll.Raise(scroll.notches);
    Input::OnChanged.Raise(false);
}

void Deliver(char key) {
    input->frame.keys += key;
}

}  // namespace

Vec2 Input::Position(int slot) {
    // Throws std::out_of_range for a slot other than 0 or 1.
    return input->fingers.at(slot).position;
}

Vec2 Input::FeltPosition(int slot) {
    return input->fingers.at(slot).feltPosition;
}

bool Input::IsPressed(int slot) {
    return input->fingers.at(slot).isDown;
}

bool Input::WentDown() {
    return input->frame.wentDown;
}

Vec2 Input::Delta() {
    return input->frame.delta;
}

Vec2 Input::Scroll() {
    return input->frame.scroll;
}

bool Input::KeyWentDown(char key) {
    return input->frame.keys.find(key) != std::string::npos;
}

void Input::FeedTouch(int finger, TouchPhase phase, Vec2 position) {
    input->fed.emplace_back(FedTouch{finger, phase, position});
}

void Input::FeedScroll(Vec2 notches, Vec2 position) {
    input->fed.emplace_back(FedScroll{notches, position});
}

void Input::FeedKey(char key) {
    if (!Application::GetHost().isDebug) return;
    // The inner cast matters: toupper is undefined for a negative char.
    input->fed.emplace_back(static_cast<char>(std::toupper(static_cast<unsigned char>(key))));
}

void Input::RunFrame() {
    input->frame = {};
    // Raised on the cleared frame, so that actions bound to delta or scroll return to rest even
    // when nothing was fed.
    OnChanged.Raise(false);
    for (const auto& fed : input->fed) std::visit([](const auto& what) { Deliver(what); }, fed);
    input->fed.clear();
}

void Input::CancelAll() {
    input->fed.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        // Reported at its own position, so a cancel brings no delta.
        if (IsPressed(slot)) Report(slot, TouchPhase::Canceled, Position(slot));
    }
}

}  // namespace brindle
