/*
 * Opens the store's screen, or shows a warning in its place while the store is locked, and scrolls
 * its list to a category. A tab works apart from the panel: its exposed SetScroll operation hands
 * the target to ScrollToRect, which turns the target's position into a place in the list and
 * glides there.
 */
#include "game/rewards/store/StorePanel.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/currencies/ResourceUIContainer.hpp"
#include "game/foundation/views/WarningUIText.hpp"

namespace brindle {
namespace {

constexpr float kScrollSeconds = 0.1F;

}  // namespace

void StorePanel::Describe(Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("rect", rect);
    fields.Optional("isLocked", isLocked);
    fields.Optional("lockedText", lockedText);
    fields.Optional("container", container);
}

void StorePanel::Start() {
    if (auto* layout = rect->GetContent().Self().Find<Layout>()) layout->Rebuild();
}

void StorePanel::Show() {
    if (isLocked) return uiPanelManager->GetWarningText()->InitializeWarningText(lockedText);
    PanelView::Show();
}

Object* StorePanel::GetResourceContainer(ResourceType type) const {
    for (const Ref<ResourceUIContainer>& counter : container) {
        if (counter->Resource().GetResourceType() == type) return &counter->Self();
    }
    Log::Error("Resource container for {} not found!", EnumName(type));
    return nullptr;
}

void StoreCategoryTab::Describe(Fields& fields) {
    fields.Required("scrollRect", scrollRect);
    fields.Required("targetTransform", targetTransform);
    fields.Optional("yOffset", yOffset);
}

void StoreCategoryTab::Expose(Operations& operations) {
    operations.Add("SetScroll", this, &StoreCategoryTab::SetScroll);
}

void StoreCategoryTab::ScrollToRect(const Object& target) const {
    Rect& content = scrollRect->GetContent();
    // Dividing by the view's world scale brings the distance into the units of the content's size.
    // With the content at 10, the target at 4 and a scale of 0.01, the depth is 600.
    const float depth = (content.Position().y - target.Position().y) / scrollRect->Self().WorldPose().scale.y;
    // The last categories cannot come to the top; beyond its end the list would only spring back.
    const float end = std::max(content.Size().y - scrollRect->GetRect().Size().y, 0.0F);
    // With content 2000 high in a view of 800 the end is 1200, so a depth of 1500 stops there.
    // Content shorter than the view has an end of 0 and stays at its top.
    Tween::AnchoredY(content, std::clamp(depth + yOffset, 0.0F, end), kScrollSeconds)
        .OnComplete(*scrollRect, [view = scrollRect.Get()] { view->StopMovement(); });
}

}  // namespace brindle
