#pragma once

#include "engine/ui/Placement.hpp"
#include "engine/ui/Rect.hpp"

namespace brindle {

/// The top of a tree of interface elements: it fills the screen, or stands at its object's point in the
/// world, beneath every screen canvas, facing the main camera unless told to keep its own turn. Higher sort
/// orders are drawn later. A canvas inside another one that has a sort order lifts its part of the tree out
/// of the usual order, and out of any clipping.
class Canvas final : public Element {
public:
    Canvas() = default;
    explicit Canvas(int order) : sortOrder(order) {}

    bool IsInWorld() const { return world; }
    /// How many of its own units the canvas gives each unit of the screen: more than 1 on a screen that is
    /// shorter than its least height. A world canvas whose units are tied to the world ignores it.
    float UnitsPerScreenUnit() const;
    int SortOrder() const { return sortOrder.value_or(0); }
    void SetFacesCamera(bool faces) { facesCamera = faces; }
    /// Drawn in its own turn rather than in its parent's.
    bool SortsItself() const { return sortOrder || !GetRect().ParentRect(); }

    /// Where the main camera sees a world canvas, and how far away; false when it does not.
    bool Project(Placement& placement, float& depth) const;

    static Roster<Canvas>& All();

    void Describe(Fields& fields) override;
    void OnCreate() override { GetRect().parts.canvas = this; }
    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }
    void OnDestroy() override { GetRect().parts.canvas = nullptr; }

private:
    /// Scales a screen canvas to the screen as it now is.
    void Fit();

    std::optional<int> sortOrder;
    bool world = false;
    /// A screen canvas is at least this tall in its own units: on a squatter screen its units shrink until it
    /// fits, and it grows as wide as the screen's ratio makes it. A world canvas in the screen's units
    /// shrinks as much.
    float minHeight = 0;
    /// With this a world canvas grows and shrinks with the scenery; without, its units are the screen's, or
    /// smaller under `minHeight`.
    float unitsPerMetre = 0;
    /// A world canvas tied to the world is drawn no smaller than this many screen units to its own, so that a
    /// squat screen, which sees more of the world, still shows its words as a phone does.
    float smallestScale = 0;
    /// Without this a world canvas is seen as turned by its object, and may be seen at a slant or edgeways.
    bool facesCamera = true;

    Roster<Canvas>::Seat _seat;
};

/// Keeps its rectangle clear of notches and system bars. Its parent must fill the screen.
class SafeArea final : public Element {
public:
    void OnEnable() override;

private:
    void Follow();
};

}  // namespace brindle
