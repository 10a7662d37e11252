/*
 * Keeps a list of rows, one per workshop, each with a priority that the player cycles by pressing
 * it. SpawnGovernmentContainer adds rows at the end and ClearContainers drops them all together,
 * priorities included. The empty notice is switched in those same two places, so it shows exactly
 * when the list has been cleared and not refilled.
 */
#include "game/settlement/population/GovernmentPanel.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {

void GovernmentInfoContainer::Describe(Fields& fields) {
    fields.Optional("priority", priority);
    // SetPriorityImage uses the priority less 1 as an index, so a value outside this range would
    // miss the sprites.
    fields.Expect(priority >= 1 && priority <= kTopPriority, "priority", "1, 2 or 3");
    fields.Optional("villagerCountText", villagerCountText);
    fields.Required("nameText", nameText);
    fields.Required("prioritySprites", prioritySprites);
    fields.Expect(prioritySprites.size() == kTopPriority, "prioritySprites", "one for each priority");
    fields.Required("priorityImage", priorityImage);
    fields.Required("buttonSpriteSwaps", buttonSpriteSwaps);
}

void GovernmentInfoContainer::Expose(Operations& operations) {
    operations.Add("Change", this, &GovernmentInfoContainer::Change);
}

void GovernmentInfoContainer::Init(std::string_view id) {
    Self().SetName(std::string(id));
    nameText->SetText(id);
    SetPriorityImage();
}

void GovernmentInfoContainer::Change() {
    // Runs 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1. The new value only affects rounds of
    // workshops drawn up after the press.
    priority = priority % kTopPriority + 1;
    SetPriorityImage();
}

void GovernmentInfoContainer::SetText(int value) {
    if (villagerCountText) villagerCountText->SetText(std::to_string(value));
}

void GovernmentInfoContainer::SetPriorityImage() {
    priorityImage->SetSprite(prioritySprites[priority - 1]);
    // Faces are counted from 1 like the priorities, so at priority 2 the second is shown and the
    // others are hidden.
    for (int shownAt = 1; const Ref<Object>& face : buttonSpriteSwaps) face->SetActive(shownAt++ == priority);
}

void GovernmentPanel::Describe(Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("governmentInfoParent", governmentInfoParent);
    fields.Required("governmentInfoContainer", governmentInfoContainer);
    fields.Required("emptyNotice", emptyNotice);
    fields.Optional("buyHint", buyHint);
    fields.Optional("finishedHint", finishedHint);
}

void GovernmentPanel::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnGameplayUnloaded, &GovernmentPanel::ClearContainers);
}

void GovernmentPanel::SpawnGovernmentContainer(std::string_view name) {
    GovernmentInfoContainer& row = governmentInfoContainer.Instantiate(governmentInfoParent.Get());
    row.Init(name);
    // The order of the calls is the order of the list, and VillagerArea matches rows to its
    // workshops by that position.
    _infoContainers.emplace_back(&row);
    emptyNotice->SetActive(false);
}

void GovernmentPanel::SetAllFinished(bool allFinished) const {
    if (buyHint) buyHint->SetActive(!allFinished);
    if (finishedHint) finishedHint->SetActive(allFinished);
}

void GovernmentPanel::ClearContainers() {
    _infoContainers.clear();
    // Removes everything under the parent, not just the listed rows, so nothing lasting may be
    // placed there.
    governmentInfoParent->DestroyChildren();
    emptyNotice->SetActive(true);
}

}  // namespace brindle
