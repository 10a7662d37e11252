/*
 * Connects a panel's buttons, its lock and its view. A press on the open button goes through
 * `TryShow` to the view's `Show`, and a `PanelView` calls back into `OpenPanel` before it appears.
 * Hiding calls `ClosePanel` in the same way, so the button's role follows the view even when other
 * code shows or hides it.
 */
#include "game/foundation/views/UIPanelManager.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/settings/SettingsManager.hpp"

namespace brindle {

void UIPanelManager::Describe(Fields& fields) {
    fields.Required("openButton", openButton);
    fields.Optional("closeButtons", closeButtons);
    fields.Optional("closePanelButtonSprite", closePanelButtonSprite);
    fields.Optional("openPanelButtonSprite", openPanelButtonSprite);
    // Looked up before the field is described, so that the parent's controller serves as the
    // default.
    viewController = Self().FindInParents<ViewController>();
    fields.Optional("viewController", viewController);
    fields.Optional("isSwipeSprite", isSwipeSprite);
    fields.Optional("isLocked", isLocked);
    fields.Optional("lockedText", lockedText);
}

void UIPanelManager::Expose(Operations& operations) {
    operations.Add("TryShow", this, &UIPanelManager::TryShow);
}

void UIPanelManager::Construct(SettingsManager& settingsManager) {
    _settingsManager = &settingsManager;
}

void UIPanelManager::Start() {
    _view = &Self().Get<View>();
    openButton->OnClick.Add(this, &UIPanelManager::OnOpenButton);
    for (const Ref<Button>& button : closeButtons) button->OnClick.Add(_view.Get(), &View::Hide);
}

void UIPanelManager::TryShow() {
    // A locked panel leaves here with only the warning: no sound is played and the view is not
    // touched. Only this path checks the lock; calling the view's `Show` directly passes it by.
    if (isLocked) return GetWarningText()->InitializeWarningText(lockedText);
    _settingsManager->PlayPopupOpen();
    _view->Show();
}

void UIPanelManager::OpenPanel() {
    // Popups go first: if this panel is itself one of them, its `Hide` turns the button back to
    // opening, and the next line must have the last word.
    viewController->HidePopups();
    TurnOpenButton(true, closePanelButtonSprite);
}

void UIPanelManager::ClosePanel() {
    TurnOpenButton(false, openPanelButtonSprite);
}

void UIPanelManager::OnOpenButton() {
    if (_openButtonCloses) return _view->Hide();
    TryShow();
}

void UIPanelManager::TurnOpenButton(bool closes, const Sprite& sprite) {
    // Without a sprite the role does not change either, so a button with no close sprite keeps
    // opening.
    if (!sprite) return;
    _openButtonCloses = closes;
    // `isSwipeSprite` governs the picture alone; the role has already changed.
    if (isSwipeSprite) openButton->GetImage()->SetSprite(sprite);
}

void PanelView::Describe(Fields& fields) {
    GroupView::Describe(fields);
    uiPanelManager = Self().Find<UIPanelManager>();
    fields.Optional("uiPanelManager", uiPanelManager);
    fields.Expect(static_cast<bool>(uiPanelManager), "uiPanelManager", "a UIPanelManager on this object");
}

void PanelView::Show() {
    // Must precede the base `Show`, since hiding the popups may hide this very view.
    uiPanelManager->OpenPanel();
    GroupView::Show();
}

void PanelView::Hide() {
    uiPanelManager->ClosePanel();
    GroupView::Hide();
}

}  // namespace brindle
