/*
 * Fits screen canvases to the screen, works out where the main camera sees world canvases, and
 * keeps a rectangle within the safe area. Screen canvases and safe areas set themselves when
 * enabled and again on Interface::OnScreenChanged, while a world canvas is placed afresh at each
 * call of Project.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/scene/Designer.hpp"
#include "engine/ui/Interface.hpp"
#include "engine/visual/Camera.hpp"

namespace brindle {

Roster<Canvas>& Canvas::All() {
    static Roster<Canvas> canvases;
    return canvases;
}

void Canvas::Describe(Fields& fields) {
    fields.Optional("sortOrder", sortOrder);
    fields.Optional("world", world);
    fields.Optional("minHeight", minHeight);
    fields.Expect(minHeight >= 0, "minHeight", "no less than 0");
    fields.Optional("unitsPerMetre", unitsPerMetre);
    fields.Optional("smallestScale", smallestScale);
    fields.Expect(smallestScale >= 0, "smallestScale", "no less than 0");
    fields.Optional("facesCamera", facesCamera);
}

void Canvas::OnEnable() {
    All().Join(_seat, *this);
    // A world canvas joins the roster too but does not fit itself, as Project works out its scale.
    if (world) return;
    Fit();
    Interface::OnScreenChanged.Add(WhileEnabled(), [this] { Fit(); });
}

float Canvas::UnitsPerScreenUnit() const {
    // With a minHeight of 1200, a screen 1000 tall gives 1.2 and Fit scales by 1 / 1.2; a screen
    // 1500 tall gives 1.
    return std::max(1.0F, minHeight / Screen::Size().y);
}

void Canvas::Fit() {
    const float shrink = 1 / UnitsPerScreenUnit();
    Self().SetLocalScale({shrink, shrink, 1});
    GetRect().Refresh();
}

bool Canvas::Project(Placement& placement, float& depth) const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 point = camera->WorldToScreen(Position());
    // Steps one metre along the camera's right, so this is what a metre covers on the screen at
    // that point's depth.
    const float seenPerMetre = camera->WorldToScreen(Position() + camera->Self().Right()).x - point.x;
    Vec2 scale(Self().WorldPose().scale);
    if (unitsPerMetre > 0) {
        // At 100 units per metre, a metre seen as 50 gives 0.5, unless smallestScale is larger.
        scale *= std::max(seenPerMetre / unitsPerMetre, smallestScale);
    } else {
        scale /= UnitsPerScreenUnit();
    }
    placement = {Vec2(point), {scale.x, 0}, {0, scale.y}};
    if (!facesCamera) {
        // The same size as when facing, along the object's own axes as the camera sees them.
        const auto seen = [&](Vec3 axis, float units) {
            return Vec2(camera->WorldToScreen(Position() + axis * units / seenPerMetre)) - Vec2(point);
        };
        placement.right = seen(Self().Right(), scale.x);
        placement.up = seen(Self().Rotation() * kUp, scale.y);
    }
    depth = point.z;
    // The outputs may be written even when this is false, so callers must test the result first.
    return depth > 0 && camera->Layers().Has(Self().GetLayer());
}

void SafeArea::OnEnable() {
    Follow();
    ListenWhileEnabled(Interface::OnScreenChanged, &SafeArea::Follow);
}

void SafeArea::Follow() {
    const Box2 area = Screen::SafeArea();
    // Anchors are fractions of the parent: an area from 100 to 900 on a width of 1000 gives 0.1 to
    // 0.9.
    GetRect().SetAnchor({area.min / Screen::Size(), area.max / Screen::Size()});
}

}  // namespace brindle
