#pragma once

#include "game/settlement/machines/MachinePanel.hpp"

namespace brindle {

class ButtonClickEffect;

/// The panel of a working machine: its level and earnings, the button that buys levels for as long as it is
/// held, and, on the last stretch, a few free ones for an advert.
class ProductionUpgradeUI final : public MachinePanel {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Hide() override;

    /// Buys one level, if there is one left and the money covers it.
    void Upgrade();
    /// Offers an advert for free levels.
    void Rewarded();
    /// Slides a prize out from behind the panel for a moment.
    void PrizeInfo(std::string_view lines);

    Vec2 GetUpgradeButtonPos() const;

private:
    void Init() override;
    void ControlCost() override;
    void UpdateValues();
    void UpdateSlider();
    void CouldUpgrade(ProductionMachine& machine, bool isSpend);
    void ActiveShowAdParent(bool active);
    void ResetPrizeInfo();
    int FreeUpgrades(const ProductionMachine& machine) const;

    Ref<Text> levelText;
    Ref<Text> incomeText;
    Ref<Text> timeText;
    Ref<Image> slider;
    Ref<ButtonClickEffect> upgradeButton;
    /// Beside the cost, hidden once there is nothing left to buy.
    Ref<Object> costIcon;
    Ref<Object> gemPoint;
    Ref<Object> showAdParent;
    Ref<Text> showAdText;
    Ref<Rect> prizePopup;
    Ref<Text> prizeText;
    /// The most levels that the advert gives.
    int mostFreeUpgrades = 0;

    Tween _prizeTween;
    int _presses = 1;
};

}  // namespace brindle
