/*
 * Walks the elements that show, in drawing order, and derives each one's placement, clip, alpha
 * and flags from its parent's. WalkCanvases gathers the canvases that sort themselves, orders them
 * and descends from each through WalkBelow, while AppearanceOf climbs to the root and works back
 * down for one element. Both use StepDown and ApplyOwnParts, so they agree on what those hide,
 * though only the walk passes over cells that are scrolled away.
 */
#include "engine/ui/CanvasWalk.hpp"

#include <tuple>

#include "engine/core/LaunchLocal.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace brindle {
namespace {

/// How far, in screen units, a badge may stick out of a cell, and a world canvas's parts from its point.
constexpr float kCellOverhang = 100;
constexpr float kWorldCanvasReach = 700;

struct CanvasTurn {
    Rect* rect;
    Appearance appearance;
    int sortOrder;
    float depth;
    std::size_t arrival;

    // World canvases come first, then lower sort orders, then the farther ones: depths 30 and 10
    // give -30 before -10. Arrival settles ties, since std::sort does not keep equal items in
    // order.
    auto Key() const { return std::tuple(!appearance.isInWorld, sortOrder, -depth, arrival); }
};

// Cleared by each walk and read until it ends, so a visitor must not start another walk.
LaunchLocal<std::vector<CanvasTurn>> canvasTurns;

/// Applies what the element's own components do to it; false when that hides it.
bool ApplyOwnParts(const Rect& rect, Appearance& appearance) {
    const Rect::Parts& parts = rect.parts;
    if (parts.canvas) {
        if (!parts.canvas->IsLive()) return false;
        // Only the clip is dropped; alpha, greying and the flags still come down from the parents.
        if (parts.canvas->SortsItself()) appearance.clip = QuadList::kNoClip;
    }
    // A group that is not live is ignored, whereas a canvas that is not live hides its whole
    // branch.
    if (parts.group && parts.group->IsLive()) {
        // Nested groups multiply, 0.5 within 0.5 giving 0.25, and a flag turned off above cannot
        // be turned on again below.
        appearance.alpha *= parts.group->Alpha();
        appearance.isInteractable &= parts.group->IsInteractable();
        appearance.blocksRaycasts &= parts.group->BlocksRaycasts();
    }
    appearance.isGrey |= parts.button && parts.button->IsGrey();
    return appearance.alpha > 0 && !appearance.placement.IsFlat();
}

/// Turns a parent's appearance into its child's; false when the child is hidden.
bool StepDown(const Rect& child, Appearance& appearance) {
    if (!child.Self().IsActive()) return false;
    appearance.placement = appearance.placement * Placement::Of(child.Self().LocalPose());
    return ApplyOwnParts(child, appearance);
}

void ClipToViewport(Rect& rect, Appearance& appearance) {
    if (!rect.parts.isViewport) return;
    appearance.clip = Overlap(appearance.clip, appearance.placement.Bounds(rect.LocalBox()));
}

bool AppearanceOf(Rect& rect, Appearance& appearance, float& depth) {
    if (Rect* parent = rect.ParentRect()) {
        if (!AppearanceOf(*parent, appearance, depth)) return false;
        // The parent's viewport clips its children but not itself, so this comes between the
        // parent's own parts and the step down.
        ClipToViewport(*parent, appearance);
        return StepDown(rect, appearance);
    }
    const Canvas* canvas = rect.parts.canvas;
    // A root without a canvas has nothing to be drawn on, so its whole tree is hidden.
    if (!canvas) return false;
    appearance.placement = Placement::Of(rect.Self().WorldPose());
    appearance.isInWorld = canvas->IsInWorld();
    if (appearance.isInWorld && !canvas->Project(appearance.placement, depth)) return false;
    return ApplyOwnParts(rect, appearance);
}

bool IsScrolledAway(Rect& rect, const Appearance& appearance) {
    if (!rect.IsInCell()) return false;
    // A cell 80 units outside the clip still overlaps once grown by 100 and is walked; one 120
    // outside is skipped with all it holds.
    return IsEmpty(
        Overlap(Grown(appearance.placement.Bounds(rect.LocalBox()), kCellOverhang), appearance.clip));
}

void WalkBelow(Rect& rect, Appearance appearance, CanvasVisitor& visitor, bool showsPresses) {
    // Children inherit this copy, so a press can move the content apart from the button, and the
    // viewport clip spares the element being visited.
    Appearance inside = appearance;
    if (rect.parts.button && showsPresses) rect.parts.button->Deform(appearance.placement, inside.placement);
    visitor.Visit(rect, appearance);
    ClipToViewport(rect, inside);
    for (Rect* child : rect.ChildRects()) {
        // Such a canvas has its own turn in WalkCanvases and would otherwise be visited twice.
        if (child->parts.canvas && child->parts.canvas->SortsItself()) continue;
        Appearance below = inside;
        if (StepDown(*child, below) && !IsScrolledAway(*child, below))
            WalkBelow(*child, below, visitor, showsPresses);
    }
}

}  // namespace

void WalkCanvases(CanvasVisitor& visitor, bool showsPresses) {
    std::vector<CanvasTurn>& turns = *canvasTurns;
    turns.clear();
    const Box2 nearScreen = Grown({Vec2(0), Screen::Size()}, kWorldCanvasReach);
    Canvas::All().ForEach([&](const Canvas& canvas) {
        CanvasTurn turn{&canvas.GetRect(), {}, canvas.SortOrder(), 0, turns.size()};
        if (!canvas.SortsItself() || !AppearanceOf(*turn.rect, turn.appearance, turn.depth)) return;
        // A world canvas is judged by its point alone, so parts reaching farther than the margin
        // vanish with it.
        if (!canvas.IsInWorld() || nearScreen.Contains(turn.appearance.placement.origin))
            turns.push_back(turn);
    });
    std::sort(turns.begin(), turns.end(),
              [](const CanvasTurn& a, const CanvasTurn& b) { return a.Key() < b.Key(); });
    for (const CanvasTurn& turn : turns) WalkBelow(*turn.rect, turn.appearance, visitor, showsPresses);
}

std::optional<Appearance> AppearanceOf(Rect& rect) {
    Appearance appearance;
    float depth = 0;
    if (!AppearanceOf(rect, appearance, depth)) return std::nullopt;
    return appearance;
}

Box2 VisiblePart(const Box2& box, const Appearance& appearance) {
    return Overlap(Overlap(appearance.placement.Bounds(box), appearance.clip), {Vec2(0), Screen::Size()});
}

}  // namespace brindle
