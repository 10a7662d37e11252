#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/foundation/views/WarningUIText.hpp"

namespace brindle {

class SettingsManager;

/// The shell of the view on the same object: it wires the buttons that open and close it, and refuses to open
/// a locked one.
class UIPanelManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Construct(SettingsManager& settingsManager);
    void Start() override;

    void TryShow();
    /// For the view's `Show`: hides the popups and, given a sprite for it, makes the open button close.
    void OpenPanel();
    /// For the view's `Hide`: given a sprite for it, makes the open button open again.
    void ClosePanel();

    WarningUIText* GetWarningText() const { return viewController->GetView<WarningUIText>(); }

private:
    void OnOpenButton();
    void TurnOpenButton(bool closes, const Sprite& sprite);

    Ref<Button> openButton;
    std::vector<Ref<Button>> closeButtons;
    Sprite closePanelButtonSprite;
    Sprite openPanelButtonSprite;
    Ref<ViewController> viewController;
    bool isSwipeSprite = true;
    bool isLocked = false;
    std::string lockedText;

    Ref<View> _view;
    SettingsManager* _settingsManager = nullptr;
    bool _openButtonCloses = false;
};

/// A `GroupView` that tells the shell on its object when it shows and hides.
class PanelView : public GroupView {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;

protected:
    Ref<UIPanelManager> uiPanelManager;
};

}  // namespace brindle
