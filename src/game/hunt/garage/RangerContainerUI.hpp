/*
 * Declares the tile that joins a ranger's card to the shared details panel; the tile holds no
 * state of the ranger itself, so what it shows is read from the card.
 */
#pragma once

#include "game/hunt/garage/CardDetailsPanel.hpp"

namespace brindle {

/// One ranger's tile in the garage. It changes the card, and the hunt answers the card's events.
class RangerContainerUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Construct(GameRankDataBase& gameRankDataBase, ResourceSoHandler& resourceSoHandler);
    void OnEnable() override;
    void Start() override;

    RangerCardDatabase& GetRangerCard() const { return *rangerCardData; }
    bool IsEquipped() const { return rangerCardData->rangerData.isEquipped; }
    // Neither this nor UnequipRanger checks the present state or looks for a free slot; the caller
    // must do so.
    void EquipRanger();
    void UnequipRanger();

private:
    void OpenRangerDetailPanel();
    void ToggleEquip();
    void Upgrade();
    void Refresh() const;

    // The card is used through a plain pointer and is not freed here.
    RangerCardDatabase* rangerCardData = nullptr;
    Ref<Text> level;
    Ref<Text> nameText;
    Ref<Image> rankIcon;
    Ref<Image> rangerIcon;
    Ref<RangerDetailsPanel> rangerDetailsPanel;
    Ref<Object> lockObj;
    Ref<Object> tickObj;
    Ref<Object> newObj;
    Ref<Object> redDot;

    GameRankDataBase* _gameRankDataBase = nullptr;
    ResourceSO* _star = nullptr;
};

}  // namespace brindle
