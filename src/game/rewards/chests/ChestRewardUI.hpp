#pragma once

#include "engine/motion/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/rewards/chests/ChestData.hpp"
#include "game/rewards/chests/ChestRewards.hpp"

namespace brindle {

/// The chest screen: a picture of the chest to tap, then a grid of all its rewards and the claim button.
class ChestRewardUI final : public GroupView, public IPointerDownHandler {
public:
    Event<> OnClickUI;

    void Describe(Fields& fields) override;
    void Start() override;
    void Show() override;
    void OnPointerDown(const PointerData& /*pointer*/) override { OnClickUI.Raise(); }

    Button& ClaimButton() const { return *claimButton; }

    void SetLightColor(EChestRarity rarity) const;
    /// Back to how it looks before the first tap.
    void TryClearUI();
    /// The large tile of the reward that comes out `index`-th of `count`, counted from 0, captioned with its
    /// name, its rarity and how many have come out.
    Object& SpawnContainerUI_Layered(const ChestRewardUIData& reward, int index, int count,
                                     Object& parent) const;
    /// Fills the grid, fades it in, and then brings the claim button.
    void ShowResult(const ChestRewards& rewards);

private:
    Routine IEShowResult();
    Routine InventoryAnim() const;

    Ref<ViewController> viewController;
    Ref<Button> claimButton;
    Ref<Object> inventoryButton;
    /// Says what to do, until the result shows.
    Ref<Object> tapHint;
    /// Each is an image whose first child is the icon's image. The first may hold a "Label" for the name and
    /// a "Rarity", the second a "Caption".
    TemplateOf<Image> rewardItemContainerPrefab;
    TemplateOf<Image> rewardItemContainerLayeredPrefab;
    Ref<CanvasGroup> gridParent;
    float gridFadeInDuration = 0.5F;
    float buttonAppearDelay = 0.5F;
    float buttonScaleDuration = 0.5F;
    Ref<Image> lightImage;
    Ref<Image> bgImage;
    std::map<EChestRarity, Color> colors;
    std::map<EChestRarity, Color> chestBgs;
    /// Over the rewards once they are all out: the chest's name.
    Ref<Object> resultTitle;
    Ref<Text> resultTitleText;
    std::map<EChestRarity, std::string> titles;
    /// How many rewards have come out, of how many: "{0} of {1}".
    std::string revealCount;

    RoutineHandle _result;
    Tween _gridFade;
};

}  // namespace brindle
