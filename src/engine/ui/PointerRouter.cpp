/*
 * Follows one finger from press to release and passes it on as calls of handlers. `Press` looks up
 * what was hit and remembers two objects, one for the press and one for a drag, which may differ.
 * The first move with something to drag cancels the press and begins the drag, and `Release` ends
 * whatever is still going on. Scrolling keeps no state and looks up its target anew each time.
 */
#include "engine/ui/PointerRouter.hpp"

#include "engine/input/Input.hpp"
#include "engine/ui/Interface.hpp"
#include "engine/ui/ScrollView.hpp"

namespace brindle {
namespace {

constexpr float kUnitsPerNotch = 120;

template <class Handler>
bool HasLive(const Object& object) {
    const auto& components = object.Components();
    return std::any_of(components.begin(), components.end(), [](const auto& component) {
        return component->IsLive() && dynamic_cast<const Handler*>(component.get());
    });
}

template <class Handler, class... Params, class... Args>
void CallHandlers(const Ref<Object>& object, void (Handler::*method)(Params...), const Args&... args) {
    // By index: a handler may add components.
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        Component& component = *object->Components()[index];
        auto* handler = dynamic_cast<Handler*>(&component);
        // Checked right before the call, so a handler that disables a later component also
        // silences it.
        if (handler && component.IsLive()) Guarded(component.GetLife(), [&] { (handler->*method)(args...); });
    }
}

}  // namespace

PointerRouter::PointerRouter() {
    Input::OnTouch.Add(this, &PointerRouter::Route);
    Input::OnScroll.Add(this, &PointerRouter::Scroll);
}

bool PointerRouter::HearsPresses(const Object& object) {
    return HasLive<IPointerDownHandler>(object) || HasLive<IPointerUpHandler>(object) ||
           HasLive<IPointerClickHandler>(object);
}

bool PointerRouter::HearsDrags(const Object& object) {
    return HasLive<IDragHandler>(object);
}

Object* PointerRouter::Nearest(Object* object, bool (*test)(const Object&)) {
    while (object && !test(*object)) object = object->Parent();
    return object;
}

void PointerRouter::Route(const Touch& touch) {
    // Other fingers are ignored, which is why one pressed and one dragged object are enough.
    if (touch.slot != 0) return;
    _pointer.position = touch.position;
    _pointer.delta = touch.delta;
    if (touch.phase == TouchPhase::Began) {
        Press();
    } else if (touch.phase == TouchPhase::Moved) {
        Move();
    } else {
        Release(touch.phase == TouchPhase::Ended);
    }
}

void PointerRouter::Press() {
    _pointer.pressPosition = _pointer.position;
    _pointer.isCancelled = false;
    const Interface::Hit hit = Interface::Raycast(_pointer.position);
    if (!hit.isInteractable) return;
    _pressed = hit.receiver;
    _dragged = Nearest(hit.object, HearsDrags);
    CallHandlers(_dragged, &IDragHandler::OnGrab);
    CallHandlers(_pressed, &IPointerDownHandler::OnPointerDown, _pointer);
}

void PointerRouter::Move() {
    if (!_dragged) return;
    // True only on the first move of a drag. The press is ended before the drag begins, so lifting
    // the finger later cannot click as well.
    if (!std::exchange(_isDragging, true)) {
        EndPress(false);
        CallHandlers(_dragged, &IDragHandler::OnBeginDrag, _pointer);
    }
    CallHandlers(_dragged, &IDragHandler::OnDrag, _pointer);
}

void PointerRouter::Release(bool isLifted) {
    if (_pressed) {
        // Looks again, because the finger may have left without dragging anything. It is a click
        // only if the same object would still receive the press.
        const Interface::Hit hit = Interface::Raycast(_pointer.position);
        EndPress(isLifted && hit.isInteractable && _pressed == hit.receiver);
    }
    // Both fields are cleared before the handlers run, so these already find the router at rest.
    const Ref<Object> dragged = std::exchange(_dragged, nullptr);
    if (std::exchange(_isDragging, false)) CallHandlers(dragged, &IDragHandler::OnEndDrag, _pointer);
}

void PointerRouter::EndPress(bool isClick) {
    const Ref<Object> pressed = std::exchange(_pressed, nullptr);
    // Set before the call, so that the handlers of the release can tell whether a click follows.
    _pointer.isCancelled = !isClick;
    CallHandlers(pressed, &IPointerUpHandler::OnPointerUp, _pointer);
    if (isClick) CallHandlers(pressed, &IPointerClickHandler::OnPointerClick, _pointer);
}

void PointerRouter::Scroll(Vec2 notches) {
    const Interface::Hit hit = Interface::Raycast(Input::Position());
    ScrollView* view = hit.isInteractable ? hit.object->FindInParents<ScrollView>() : nullptr;
    // One notch of y moves a vertical view by -120 and a horizontal one by 120, so a plain wheel
    // can scroll either.
    if (view) view->ScrollBy((view->IsHorizontal() ? notches.y - notches.x : -notches.y) * kUnitsPerNotch);
}

}  // namespace brindle
