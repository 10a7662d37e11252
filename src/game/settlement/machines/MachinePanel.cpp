/*
 * Places a shared bubble over one machine and keeps its card on the screen. Open points the panel
 * at a machine, shows it, subscribes to the money and then lets the subclass fill it through Init.
 * Hide ends that subscription together with the pop-up tween.
 */
#include "game/settlement/machines/MachinePanel.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"

namespace brindle {
namespace {

constexpr float kPopUpSeconds = 0.2F;

}  // namespace

void MachinePanel::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("nameText", nameText);
    fields.Required("costText", costText);
    fields.Required("clip", clip);
    fields.Required("card", card);
    fields.Optional("screenMargin", screenMargin);
    fields.Optional("worldOffset", worldOffset);
    fields.Required("goodsImage", goodsImage);
    fields.Required("orderDatabase", orderDatabase);
}

void MachinePanel::Construct(ResourceSoHandler& resourceSoHandler, SettingsManager& settingsManager) {
    _money = resourceSoHandler.moneyResourceSo;
    _gem = resourceSoHandler.gemResourceSo;
    _settingsManager = &settingsManager;
}

void MachinePanel::Open(ProductionMachine& machine) {
    // Ends the span of a machine still showing; otherwise its money listener would remain beside
    // the new one.
    Hide();
    _machine = &machine;
    SetRectPosition(machine.Position() + worldOffset);
    goodsImage->SetSprite(orderDatabase->Get(machine.GetProductionMachineData().OrderType()).OrderSprite);
    Show();
    _money->OnValueChanged.Add(_whileOpen, [this] { ControlCost(); });
    Init();
}

// Needs an earlier Open, which sets `_machine`.
const std::string& MachinePanel::GoodsName() const {
    return orderDatabase->Get(_machine->GetProductionMachineData().OrderType()).OrderName;
}

void MachinePanel::Close(const ProductionMachine& machine) {
    if (IsOpenFor(machine)) Hide();
}

void MachinePanel::Show() {
    GroupView::Show();
    Self().SetLocalScale(Vec3(0));
    _scaleTween = Tween::Scale(*this, 1, kPopUpSeconds).Eased(Ease::OutCubic);
}

void MachinePanel::Hide() {
    _whileOpen.End();
    _scaleTween.Stop();
    GroupView::Hide();
}

void MachinePanel::SetRectPosition(Vec3 worldPoint) {
    const Vec2 point = Camera::Main()->WorldToScreen(worldPoint);
    const Vec2 size = card->Size();
    // Half the card plus the margin: with a width of 200 and a margin of 20 this is 120, so a
    // machine at x = 50 shifts the card by 70 while the panel itself stays at 50.
    const float reach = size.x / 2 + screenMargin.x;
    // Only the top is limited; a point low on the screen is kept as it is.
    const float highest = Screen::SafeArea().max.y - screenMargin.y - size.y - card->AnchoredPosition().y;
    Self().SetPosition({point.x, std::min(point.y, highest), 0});
    card->SetAnchoredX(std::clamp(point.x, reach, Screen::kWidth - reach) - point.x);
}

}  // namespace brindle
