#pragma once

#include <vector>

#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/hunt/screens/HuntPopups.hpp"
#include "game/rewards/cards/RangerCardDatabase.hpp"
#include "game/rewards/cards/VehicleCardDatabase.hpp"

namespace brindle {

class Button;
class Image;
class ParticleSystem;
class ZombieHuntUI;

/// What the details of a ranger and of a vehicle share. It holds one card at a time, follows that card and
/// the stars while it shows, and its buttons call the actions that the garage has put on the card.
class CardDetailsPanel : public PoppingView {
public:
    void Describe(Fields& fields) override;
    void Construct(GameRankDataBase& gameRankDataBase, ResourceSoHandler& resourceSoHandler);
    void Hide() override;

    /// Takes the stars for an upgrade, at the upgrade button; false when there are too few.
    bool PayForUpgrade(BigAmount cost) const;
    Vec2 GetUpgradeButtonPos() const;

protected:
    void Present(CardDatabase& card, std::string_view name);
    void SetLevelAndCost(int level, BigAmount cost) const;

    Ref<Button> equipButton;
    Ref<Button> upgradeButton;
    Ref<Text> healthText;

private:
    virtual void SetValues() const = 0;
    void PlayUpgradeEffect(GameRank rank);

    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> upgradeCostText;
    Ref<Image> icon;
    Ref<Image> banner;
    Ref<Text> bannerText;
    /// For the two lowest ranks together, then for each of the others.
    std::vector<Ref<ParticleSystem>> upgradeParticles;

    GameRankDataBase* _gameRankDataBase = nullptr;
    ResourceSO* _star = nullptr;
    Span _whilePresenting{*this};
    Tween _tween;
};

class RangerDetailsPanel final : public CardDetailsPanel {
public:
    void Describe(Fields& fields) override;
    void Init(RangerCardDatabase& rangerCardDatabase, bool isEquipped);

private:
    void SetValues() const override;

    Ref<Text> damageText;
    Ref<Text> incomeText;
    Ref<Text> skillText;
    Ref<Text> equipText;
    Ref<ZombieHuntUI> zombieHuntUI;

    RangerCardDatabase* _rangerCardDatabase = nullptr;
};

class VehicleDetailsPanel final : public CardDetailsPanel {
public:
    void Describe(Fields& fields) override;
    /// The selected vehicle is not offered again: choosing it anew would put its rangers off. A locked one
    /// shows what it would bring, and can be neither upgraded nor chosen.
    void Init(VehicleCardDatabase& vehicleCardDatabase, bool isSelected);

private:
    void SetValues() const override;

    Ref<Text> armorText;
    Ref<Text> capacityCostText;
    Ref<Text> equipText;
    std::string selectText;
    std::string selectedText;
    std::string lockedText;

    VehicleCardDatabase* _vehicleCardDatabase = nullptr;
};

}  // namespace brindle
