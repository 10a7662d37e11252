#include "engine/ui/Canvas.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Interface.hpp"

namespace brindle {

Roster<Canvas>& Canvas::All() {
    static Roster<Canvas> canvases;
    return canvases;
}

void Canvas::Describe(Fields& fields) {
    fields.Optional("sortOrder", sortOrder);
    fields.Optional("world", world);
    fields.Optional("unitsPerMetre", unitsPerMetre);
}

void Canvas::OnEnable() {
    All().Join(_seat, *this);
    if (world) return;
    GetRect().Refresh();
    Interface::OnScreenChanged.Add(WhileEnabled(), [this] { GetRect().Refresh(); });
}

bool Canvas::Project(Placement& placement, float& depth) const {
    placement = Placement::Of(Self().WorldPose());
    depth = Position().z;
    return depth > 0;
}

void SafeArea::OnEnable() {
    Follow();
    ListenWhileEnabled(Interface::OnScreenChanged, &SafeArea::Follow);
}

void SafeArea::Follow() {
    const Box2 area = Screen::SafeArea();
    GetRect().SetAnchor({area.min / Screen::Size(), area.max / Screen::Size()});
}

}  // namespace brindle
