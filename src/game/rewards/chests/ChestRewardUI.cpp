/*
 * Runs the chest screen from the first tap to the claim. TryClearUI sets the waiting look,
 * SpawnContainerUI_Layered makes the large tile for each reward, and ShowResult fills the hidden
 * grid and starts a routine that fades it in and brings the claim button. The handles of that
 * routine and its fade are kept so that a new chest can stop them. Both kinds of tile are built by
 * the same helper.
 */
#include "game/rewards/chests/ChestRewardUI.hpp"

#include <fmt/format.h>

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {
namespace {

constexpr float kResultDelaySeconds = 0.5F;
constexpr float kInventoryPulseDelaySeconds = 0.5F;
constexpr float kInventoryPulseScale = 1.25F;
constexpr float kInventoryPulseSeconds = 0.25F;

/// The reward's name, or for an amount of a currency the amount.
std::string NameOf(const ChestRewardUIData& reward) {
    // A name wins over an amount. With no name, 50 gives the text 50, while 0 or less gives an
    // empty text.
    const bool showsAmount = reward.name.empty() && reward.amount > 0;
    return showsAmount ? std::to_string(reward.amount) : reward.name;
}

void SetTextOf(const Object& tile, std::string_view child, std::string_view text) {
    // A tile template may leave out a text child; its text is then skipped.
    if (const Object* found = tile.FindChild(child)) found->Get<Text>().SetText(text);
}

Object& SpawnTile(const TemplateOf<Image>& tile, const ChestRewardUIData& reward, Object& parent) {
    Image& frame = tile.Instantiate(&parent);
    frame.SetSprite(reward.bg);
    // Only the frame's own image is switched off when there is no background; the icon is a
    // separate image on the first child.
    frame.SetEnabled(static_cast<bool>(reward.bg));
    frame.Self().Children().at(0)->Get<Image>().SetSprite(reward.sprite);
    SetTextOf(frame.Self(), "Label", NameOf(reward));
    SetTextOf(frame.Self(), "Rarity", reward.rarity);
    return frame.Self();
}

}  // namespace

void ChestRewardUI::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("viewController", viewController);
    fields.Required("claimButton", claimButton);
    fields.Required("inventoryButton", inventoryButton);
    fields.Required("tapHint", tapHint);
    fields.Required("rewardItemContainerPrefab", rewardItemContainerPrefab);
    fields.Required("rewardItemContainerLayeredPrefab", rewardItemContainerLayeredPrefab);
    fields.Required("gridParent", gridParent);
    fields.Optional("gridFadeInDuration", gridFadeInDuration);
    fields.Optional("buttonAppearDelay", buttonAppearDelay);
    fields.Optional("buttonScaleDuration", buttonScaleDuration);
    fields.Required("lightImage", lightImage);
    fields.Required("bgImage", bgImage);
    fields.Required("colors", colors);
    fields.Required("chestBgs", chestBgs);
    fields.Required("resultTitle", resultTitle);
    fields.Required("resultTitleText", resultTitleText);
    fields.Required("titles", titles);
    fields.Required("revealCount", revealCount);
}

void ChestRewardUI::Start() {
    claimButton->OnClick.Add(this, &ChestRewardUI::Hide);
    // Claiming hides the screen first and then starts the pulse of the inventory button.
    claimButton->OnClick.Add(*this, [this] { StartRoutine(InventoryAnim()); });
}

void ChestRewardUI::Show() {
    viewController->HidePopups();
    GroupView::Show();
}

void ChestRewardUI::SetLightColor(EChestRarity rarity) const {
    // A rarity missing from one of these three maps throws, so each map needs an entry for every
    // rarity that a chest can have.
    lightImage->SetColor(colors.at(rarity));
    bgImage->SetColor(chestBgs.at(rarity));
    resultTitleText->SetText(titles.at(rarity));
}

void ChestRewardUI::TryClearUI() {
    // A result still running for the chest before would otherwise fade in the grid and bring up
    // the claim button over the new chest.
    _result.Stop();
    _gridFade.Stop();
    gridParent->Self().DestroyChildren();
    // The grid stays invisible until the result routine fades it in, which lets ShowResult fill it
    // unseen.
    gridParent->SetAlpha(0);
    claimButton->SetActive(false);
    resultTitle->SetActive(false);
    tapHint->SetActive(true);
}

Object& ChestRewardUI::SpawnContainerUI_Layered(const ChestRewardUIData& reward, int index, int count,
                                                Object& parent) const {
    // With no name and an amount of -1, the helper writes an empty label; the caption below
    // carries the text instead.
    Object& tile = SpawnTile(rewardItemContainerLayeredPrefab,
                             {.bg = reward.bg, .sprite = reward.sprite, .amount = -1}, parent);
    std::string caption = fmt::format("{}\n<size=70%>", NameOf(reward));
    if (!reward.rarity.empty()) caption += reward.rarity + "   ";
    // The pattern comes from designer data, so it is formatted at run time, and a malformed one
    // throws here. Index 0 of 3 with the pattern {0} of {1} reads 1 of 3, after the rarity if
    // there is one.
    caption += fmt::format(fmt::runtime(revealCount), index + 1, count) + "</size>";
    SetTextOf(tile, "Caption", caption);
    return tile;
}

void ChestRewardUI::ShowResult(const ChestRewards& rewards) {
    tapHint->SetActive(false);
    resultTitle->SetActive(true);
    for (const auto& reward : rewards) {
        SpawnTile(rewardItemContainerPrefab, reward->GetRewardUIData(), gridParent->Self());
    }
    // Kept so that TryClearUI can stop the routine when another chest takes over.
    _result = StartRoutine(IEShowResult());
}

Routine ChestRewardUI::IEShowResult() {
    co_await Seconds(kResultDelaySeconds);
    _gridFade = Tween::Alpha(*gridParent, 1, gridFadeInDuration);
    // With the default durations the button appears 1.5 seconds after ShowResult: 0.5 before the
    // fade, 0.5 for the fade and 0.5 after it.
    co_await Seconds(gridFadeInDuration + buttonAppearDelay);
    claimButton->SetActive(true);
    // Starting from nothing makes the button grow into place.
    claimButton->Self().SetLocalScale(Vec3(0));
    Tween::Scale(*claimButton, 1, buttonScaleDuration);
}

Routine ChestRewardUI::InventoryAnim() const {
    co_await Seconds(kInventoryPulseDelaySeconds);
    // The second cycle runs backwards, so the button swells to 1.25 and returns, a quarter of a
    // second each way.
    Tween::Scale(*inventoryButton, kInventoryPulseScale, kInventoryPulseSeconds).Cycles(2).Yoyo();
}

}  // namespace brindle
