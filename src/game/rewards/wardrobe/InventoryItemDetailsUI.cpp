/*
 * Presents one inventory item at a time, with its level, its stat bonuses and buttons to equip,
 * unequip or upgrade it. InitializeItemDetailsUI ties the buttons and the item's events to one
 * shared scope, and ending that scope cuts the links to the item shown before. From then on the
 * item's events keep the panel up to date, so the button handlers do not redraw it themselves.
 */
#include "game/rewards/wardrobe/InventoryItemDetailsUI.hpp"

#include <fmt/format.h>

#include "engine/scene/Designer.hpp"
#include "game/foundation/stats/StatDefinition.hpp"

namespace brindle {
namespace {

constexpr float kDetailsAppearSeconds = 0.3F;

}  // namespace

void InventoryItemDetailsUI::Describe(Fields& fields) {
    GroupView::Describe(fields);
    header.Describe(fields);
    fields.Required("upgradeUI", upgradeUI);
    fields.Required("statContainerPrefab", statContainerPrefab);
    fields.Required("statContainerParent", statContainerParent);
    fields.Required("containerBG", containerBG);
    fields.Required("equipButton", equipButton);
    fields.Required("unequipButton", unequipButton);
    fields.Required("upgradeButton", upgradeButton);
}

void InventoryItemDetailsUI::Show() {
    GroupView::Show();
    _popup.SetOpenPopupEffect(kDetailsAppearSeconds);
}

void InventoryItemDetailsUI::InitializeItemDetailsUI(InventoryItemDetailsProperties properties) {
    // Comes first, because handlers left from the last item would still answer its events, and a
    // click would run the old actions as well as the new.
    _whilePresenting.End();
    _properties = std::move(properties);
    InventoryItem& item = *_properties.item;
    header.Present(item, _properties.frame);
    ShowEquipped(item.IsEquipped());
    UpdateStats();

    Wire(*equipButton, _properties.equipAction);
    Wire(*unequipButton, _properties.unequipAction);
    Wire(*upgradeButton, [this](InventoryItem& shown) { OnUpgrade(shown); });
    // The buttons follow the item's event and not the click, so they also change when the item is
    // equipped from elsewhere.
    item.OnEquipped.Add(_whilePresenting, [this](bool isEquipped) { ShowEquipped(isEquipped); });
    item.OnUpgraded.Add(_whilePresenting, [this] { UpdateStats(); });
}

void InventoryItemDetailsUI::Wire(Button& button, std::function<void(InventoryItem&)> action) {
    button.OnClick.Add(_whilePresenting, [this, action = std::move(action)] {
        // The item is looked up at the time of the click, not captured when the button is wired.
        // With no item set, the click does nothing.
        if (_properties.item) action(*_properties.item);
    });
}

void InventoryItemDetailsUI::ShowEquipped(bool isEquipped) const {
    if (isEquipped) return SetUnequipButton();
    SetEquipButton();
}

void InventoryItemDetailsUI::SetEquipButton() const {
    equipButton->SetActive(true);
    unequipButton->SetActive(false);
}

void InventoryItemDetailsUI::SetUnequipButton() const {
    equipButton->SetActive(false);
    unequipButton->SetActive(true);
}

void InventoryItemDetailsUI::UpdateStats() const {
    header.ShowLevel(*_properties.item);
    // The rows are built anew each time; without this, an upgrade would add a second set beside
    // the first.
    statContainerParent->DestroyChildren();
    for (const InventoryItemStatModifier& bonus : _properties.item->StatModifiers()) {
        const StatDefinition& stat = *bonus.statDefinition;
        // Either mark is enough for the percent sign. A bonus of 12.34 reads +12.3% with one of
        // them and +12.3 with neither.
        const bool isPercentage = stat.IsBasePercentageStat() || bonus.isPercentage;
        const std::string value = fmt::format("+{:.1f}{}", bonus.modifyValue, isPercentage ? "%" : "");
        statContainerPrefab.Instantiate(statContainerParent.Get())
            .SetStatContainer(stat.DisplayName(), value, stat.Icon());
    }
}

// Only opens the upgrade view for the item. The stats here change later, once the item raises
// OnUpgraded.
void InventoryItemDetailsUI::OnUpgrade(InventoryItem& item) const {
    upgradeUI->Show();
    upgradeUI->Initialize(item);
}

}  // namespace brindle
