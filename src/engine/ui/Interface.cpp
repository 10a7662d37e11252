/*
 * Paints the interface, finds what touches land on, and lists the texts and targets in sight, all
 * by walking the canvases through ForEachShown. Settle brings the layout up to date with the
 * screen, so it has to run before a walk that should see the new layout. Only Paint sees buttons
 * deformed by a press; the other walks use their resting places.
 */
#include "engine/ui/Interface.hpp"

#include "engine/core/LaunchLocal.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasWalk.hpp"
#include "engine/ui/PointerRouter.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {
namespace {

struct InterfaceState {
    PointerRouter router;
    // Read when the state is made, so Settle raises nothing until the screen differs from this.
    Vec2 screenSize = Screen::Size();
    Box2 safeArea = Screen::SafeArea();
};

LaunchLocal<InterfaceState> interfaceState;

template <class Callback>
void ForEachShown(bool seesPresses, const Callback& callback) {
    // Holds the callback by reference, which is enough because the walk ends before this function
    // returns.
    struct Visitor final : CanvasVisitor {
        explicit Visitor(const Callback& wrapped) : call(wrapped) {}
        void Visit(Rect& rect, const Appearance& appearance) override { call(rect, appearance); }
        const Callback& call;
    } visitor(callback);
    WalkCanvases(visitor, seesPresses);
}

Box2 TouchBoxOf(Rect& rect) {
    return rect.parts.button ? rect.parts.button->TouchBox() : rect.LocalBox();
}

bool TakesTouch(Rect& rect, const Appearance& appearance, Vec2 point) {
    const Rect::Parts& parts = rect.parts;
    if (!appearance.blocksRaycasts || !appearance.clip.Contains(point)) return false;
    // Undo brings the point into the element's own units, so a scaled or turned element is tested
    // as a plain box.
    if (!TouchBoxOf(rect).Contains(appearance.placement.Undo(point))) return false;
    // A viewport takes touches even between its items, and a live button needs no graphic that
    // catches them.
    if (parts.isViewport || (parts.button && parts.button->IsLive())) return true;
    // A label or a bubble in the world does not keep a tap from what it stands over.
    if (appearance.isInWorld && !PointerRouter::Nearest(&rect.Self(), PointerRouter::HearsPresses))
        return false;
    return std::any_of(parts.graphics.begin(), parts.graphics.end(),
                       [&](Graphic* graphic) { return graphic->IsLive() && graphic->Catches(point); });
}

bool Shows(const Graphic& graphic) {
    return graphic.IsLive() && graphic.Alpha() > 0;
}

}  // namespace

void Interface::Open() {
    *interfaceState;
}

void Interface::Settle() {
    InterfaceState& state = *interfaceState;
    if (state.screenSize != Screen::Size() || state.safeArea != Screen::SafeArea()) {
        // Noted before the event, so the next call does not raise it again for the same change.
        state.screenSize = Screen::Size();
        state.safeArea = Screen::SafeArea();
        OnScreenChanged.Raise();
    }
    // Runs after the listeners, since canvases and safe areas resize their rectangles there and
    // the sizers must measure the result.
    Sizer::RunAll();
}

void Interface::Paint(QuadList& quads) {
    ForEachShown(true, [&](Rect& rect, const Appearance& appearance) {
        // Set anew for each element, before its graphics add quads, because clip and greying
        // travel with the list and not with the brush.
        quads.style = {appearance.clip, appearance.isGrey};
        for (Graphic* graphic : rect.parts.graphics) {
            if (!Shows(*graphic)) continue;
            const Color color = graphic->GetColor();
            graphic->Paint({quads, appearance.placement, color.WithAlpha(color.a * appearance.alpha)});
        }
    });
    // Keeps the last element's clip and greying off whatever is added to the list next.
    quads.style = {};
}

Interface::Hit Interface::Raycast(Vec2 point) {
    return Raycast(std::span(&point, 1)).front();
}

// Tests many points in one walk. Elements arrive in drawing order, so a later hit replaces an
// earlier one and the topmost is left; a point that meets nothing keeps its empty hit.
std::vector<Interface::Hit> Interface::Raycast(std::span<const Vec2> points) {
    std::vector<Hit> hits(points.size());
    // A button's reach forgives a finger that lands beside it, but takes no tap from another button drawn
    // there, as where two signs over the town stand close on a squat screen.
    std::vector<bool> isOnAButtonsFace(points.size(), false);
    ForEachShown(false, [&](Rect& rect, const Appearance& appearance) {
        for (std::size_t index = 0; index < points.size(); ++index) {
            if (!TakesTouch(rect, appearance, points[index])) continue;
            const bool isOnFace = rect.LocalBox().Contains(appearance.placement.Undo(points[index]));
            // Where a point is on button A's face and in the reach of B, A wins in either order: B
            // is skipped if drawn later, and replaced if drawn earlier.
            if (!isOnFace && isOnAButtonsFace[index]) continue;
            hits[index] = {&rect.Self(), nullptr, appearance.isInteractable};
            // Follows the latest hit, so anything drawn over the button that takes the touch
            // clears it.
            isOnAButtonsFace[index] = isOnFace && rect.parts.button;
        }
    });
    // Sought after the walk, so that it is done once for each point and only for the topmost
    // object.
    for (Hit& hit : hits) hit.receiver = PointerRouter::Nearest(hit.object, PointerRouter::HearsPresses);
    return hits;
}

bool Interface::IsPointerOverUI() {
    return Raycast(Input::Position()).object != nullptr;
}

std::vector<Interface::VisibleText> Interface::VisibleTexts() {
    std::vector<VisibleText> texts;
    ForEachShown(false, [&](Rect& rect, const Appearance& appearance) {
        for (Graphic* graphic : rect.parts.graphics) {
            auto* text = dynamic_cast<Text*>(graphic);
            // Empty, fully transparent or disabled texts are left out here; those clipped away or
            // off the screen fall out with the empty box below.
            if (!text || !Shows(*text) || text->GetText().empty()) continue;
            const Box2 box = VisiblePart(text->InkBox(), appearance);
            if (!IsEmpty(box)) texts.push_back({&rect.Self(), text->PlainText(), box});
        }
    });
    return texts;
}

std::vector<Interface::Target> Interface::Targets() {
    std::vector<Target> targets;
    ForEachShown(false, [&](Rect& rect, const Appearance& appearance) {
        const bool isRefused = rect.parts.button && !rect.parts.button->IsInteractable();
        // This drops only buttons that refuse by themselves; a group that disarms them shows up in
        // the raycast below.
        if (isRefused || !PointerRouter::HearsPresses(rect.Self())) return;
        const Box2 box = VisiblePart(TouchBoxOf(rect), appearance);
        if (!IsEmpty(box)) targets.push_back({&rect.Self(), box});
    });
    std::vector<Vec2> centers;
    centers.reserve(targets.size());
    // The centre is that of the visible part: a button from 0 to 200 clipped at 80 is tried at 40,
    // where a finger can reach it.
    for (const Target& target : targets) centers.push_back(target.box.Center());
    const std::vector<Hit> hits = Raycast(centers);
    std::vector<Target> reached;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        // A target covered at its centre is dropped, because the hit there names another receiver.
        if (hits[index].receiver == targets[index].object && hits[index].isInteractable)
            reached.push_back(targets[index]);
    }
    return reached;
}

bool Interface::IsShown(Object& object) {
    Rect* rect = object.Find<Rect>();
    // Neither clipping nor the screen's edges are tested, so an element scrolled out of sight
    // still counts as shown.
    return rect && AppearanceOf(*rect);
}

}  // namespace brindle
