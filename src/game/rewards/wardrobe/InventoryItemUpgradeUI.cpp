/*
 * Lets the player pick items of one type and turns them into experience and profit for another.
 * Initialize builds the tiles, clicks on them fill _selectedItems, and the texts and the bar
 * preview what that list would bring. The upgrade button takes the picked items out of the
 * inventory and starts Feed, whose end leads through Initialize to ApplyGain. Hiding, pausing,
 * quitting or showing another item reach ApplyGain as well, and the first to do so applies the
 * gain. The list has to stay intact until then, since the gain is worked out from it.
 */
#include "game/rewards/wardrobe/InventoryItemUpgradeUI.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr float kExperienceFillSeconds = 0.2F;
constexpr float kSwallowSeconds = 0.1F;
constexpr float kSwallowIntervalSeconds = 0.05F;
constexpr float kDigestSeconds = 0.15F;
constexpr float kFramePunchStrength = 0.1F;
constexpr float kFramePunchSeconds = 0.1F;
constexpr float kFramePunchFrequency = 10;

}  // namespace

void InventoryItemUpgradeUI::Describe(Fields& fields) {
    GroupView::Describe(fields);
    header.Describe(fields);
    fields.Required("globalProperties", globalProperties);
    fields.Required("itemUIPrefab", itemUIPrefab);
    fields.Required("itemParent", itemParent);
    fields.Required("emptyNote", emptyNote);
    fields.Required("upgradeButton", upgradeButton);
    fields.Required("selectedText", selectedText);
    fields.Required("xpImageFill", xpImageFill);
    fields.Required("potentialLevelText", potentialLevelText);
    fields.Required("xpText", xpText);
    fields.Required("plainColor", plainColor);
    fields.Required("gainColor", gainColor);
    fields.Required("fedSound", fedSound);
}

void InventoryItemUpgradeUI::Start() {
    HideInitial();
    upgradeButton->OnClick.Add(this, &InventoryItemUpgradeUI::OnUpgradeButtonClicked);
}

void InventoryItemUpgradeUI::Hide() {
    // Comes before ClearTiles, which empties the selection that the gain is summed from.
    ApplyGain();
    GroupView::Hide();
    ClearTiles();
}

void InventoryItemUpgradeUI::Initialize(InventoryItem& item) {
    // A gain still pending belongs to the previous item, so it is applied while _upgradingItem and
    // the selection still describe that one.
    ApplyGain();
    ClearTiles();
    _upgradingItem = &item;
    UpdateUI();
    SetLevelTexts();

    Rect::Of(*itemParent).SetAnchoredY(0);
    const std::vector<InventoryItem*> kin = _inventory->GetItemsByType(item.Definition().type);
    for (InventoryItem* other : Inventory::GetOrderedItemsByRarity(kin)) {
        // An item cannot be fed to itself.
        if (other == &item) continue;
        InventoryItemUI& tile = itemUIPrefab.Instantiate(itemParent.Get());
        tile.InitializeProperties(*globalProperties).SetItem(*other);
        tile.OnClickedItemUI.Add(this, &InventoryItemUpgradeUI::OnItemClicked);
        _itemUIs.emplace_back(&tile);
    }
    emptyNote->SetActive(_itemUIs.empty());
}

void InventoryItemUpgradeUI::UpdateUI() const {
    header.Present(*_upgradingItem, globalProperties->GetFrameByRarity(_upgradingItem->Definition().rarity));
}

void InventoryItemUpgradeUI::ClearTiles() {
    for (const Ref<InventoryItemUI>& tile : _itemUIs) {
        // A swallowed tile has already destroyed itself, so its reference may be empty by now.
        if (tile) tile->Self().Destroy();
    }
    _itemUIs.clear();
    _selectedItems.clear();
    SetSelectedText();
}

int InventoryItemUpgradeUI::CurrentExperience() const {
    int total = 0;
    for (const ItemUpgradeContext& selected : _selectedItems) total += selected.experience;
    return total;
}

LevelSystem InventoryItemUpgradeUI::Preview() const {
    // Experience is added to a copy, so the item itself stays as it is until ApplyGain.
    LevelSystem preview = _upgradingItem->GetLevelSystem().Copy();
    preview.AddExperience(CurrentExperience());
    return preview;
}

int InventoryItemUpgradeUI::GetPotentialLevel() const {
    // An item at level 3 whose preview reaches level 5 gives 2; a selection too small for the next
    // level gives 0.
    return Preview().Level() - _upgradingItem->CurrentLevel();
}

float InventoryItemUpgradeUI::GetTotalProfitPercentage() const {
    return static_cast<float>(GetPotentialLevel()) *
           globalProperties->UpgradeDatabase().ProfitSharePerLevel();
}

void InventoryItemUpgradeUI::OnItemClicked(InventoryItemUI& tile) {
    if (tile.IsSelected()) {
        InventoryItem& item = *tile.AssignedItem();
        const int perLevel = globalProperties->UpgradeDatabase().GetXPValueByRarity(item.Definition().rarity);
        // The worth is stored as a number because the item leaves the inventory before the gain is
        // applied. At 10 XP per level, for example, a level 3 item counts 30.
        _selectedItems.push_back({&tile, &item, perLevel * item.CurrentLevel()});
    } else {
        std::erase_if(_selectedItems,
                      [&](const auto& selected) { return selected.SelectedItemUI.Get() == &tile; });
    }
    SetSelectedText();
    SetLevelTexts();
}

void InventoryItemUpgradeUI::SetSelectedText() const {
    // While the picked items are swallowed they are no longer there to pick.
    selectedText->SetText(fmt::format("{} Selected", _isFeeding ? 0 : _selectedItems.size()));
    // Greyed out while it would feed nothing.
    upgradeButton->SetInteractable(!_selectedItems.empty() && !_isFeeding);
}

void InventoryItemUpgradeUI::SetLevelTexts() {
    const InventoryItem& item = *_upgradingItem;
    const int gain = GetPotentialLevel();
    header.ShowLevel(item, gain);
    std::string profit = fmt::format("Profit {:.1f}%", item.UpgradeProfit());
    // The second figure appears only when a level is gained, as in "Profit 12.0% > 14.0%".
    if (gain > 0) profit += fmt::format(" > {:.1f}%", item.GetTargetProfitValue(GetTotalProfitPercentage()));
    potentialLevelText->SetText(profit);
    for (const Ref<Text>& text : {header.levelText, potentialLevelText}) {
        text->SetInk(gain > 0 ? gainColor : plainColor);
    }

    // The XP text and the bar show where the item would end up, not where it is; with nothing
    // picked the preview adds 0.
    const LevelSystem preview = Preview();
    xpText->SetText(
        fmt::format("{}/{}", preview.Experience(), preview.GetRequiredExperience(preview.Level())));
    _fill.Stop();
    _fill = Tween::Fill(*xpImageFill, preview.GetLevelRatio(), kExperienceFillSeconds);
}

void InventoryItemUpgradeUI::OnUpgradeButtonClicked() {
    // A second run would remove the same items from the inventory again.
    if (_isFeeding) return;
    if (_selectedItems.empty()) return Log::Info("No item selected for upgrade.");
    _isFeeding = true;
    // Runs after _isFeeding is set, so that it shows 0 and disables the button.
    SetSelectedText();
    // Passive tiles ignore taps, which keeps the selection fixed while the gain is still to be
    // computed from it.
    for (const Ref<InventoryItemUI>& tile : _itemUIs) tile->SetPassive();
    for (const ItemUpgradeContext& selected : _selectedItems) _inventory->RemoveItem(*selected.SelectedItem);
    _feeding = StartTask(Feed());
}

// The flights overlap: with three items they start at 0, 0.05 and 0.1 seconds, and the last lands
// at 0.2. The routine finishes at 0.3, so the tiles have landed before FinishFeeding clears the
// list.
Routine InventoryItemUpgradeUI::Feed() {
    for (const ItemUpgradeContext& selected : _selectedItems) {
        Swallow(*selected.SelectedItemUI);
        co_await Seconds(kSwallowIntervalSeconds);
    }
    co_await Seconds(kDigestSeconds);
    fedSound->Play();
    FinishFeeding();
}

void InventoryItemUpgradeUI::Swallow(InventoryItemUI& tile) {
    const Vec3 from = tile.Position();
    tile.Self().SetParent(&header.iconImage->Self());
    // Putting the position back after the change of parent makes the flight start where the tile
    // was; local zero is then the icon's own origin.
    tile.Self().SetPosition(from);
    Tween::LocalPosition(tile, Vec3(0), kSwallowSeconds).OnComplete(*this, [this, &tile] {
        PunchFrame();
        tile.Self().Destroy();
    });
}

void InventoryItemUpgradeUI::PunchFrame() {
    Object& frame = header.frameImage->Self();
    // Tiles land 0.05 seconds apart but a punch lasts 0.1, so the next one starts midway.
    // Resetting the scale to 1 keeps the frame from drifting in size.
    _punch.Stop();
    frame.SetLocalScale(Vec3(1));
    _punch = Tween::PunchScale(frame, Vec3(kFramePunchStrength), kFramePunchSeconds, kFramePunchFrequency);
}

void InventoryItemUpgradeUI::FinishFeeding() {
    // A pause with no feeding under way leaves the screen and its selection alone. Otherwise the
    // same item is shown again with its gain applied.
    if (_isFeeding) Initialize(*_upgradingItem);
}

void InventoryItemUpgradeUI::ApplyGain() {
    // Clearing the flag while reading it makes the gain count once, even if Hide and then OnQuit
    // both come here.
    if (!std::exchange(_isFeeding, false)) return;
    _feeding.Stop();
    InventoryItem& item = *_upgradingItem;
    // The profit has to come before AddXP: the potential level is measured from the item's present
    // experience, and afterwards the preview would add the selection a second time.
    item.UpgradeProfitValue(GetTotalProfitPercentage());
    if (item.IsEquipped()) _inventory->EquipItemToSlot(item);
    item.AddXP(CurrentExperience());
}

}  // namespace brindle
