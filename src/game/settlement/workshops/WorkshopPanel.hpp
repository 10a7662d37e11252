#pragma once

#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/views/View.hpp"
#include "game/settlement/workshops/WorkShopPanelHandler.hpp"

namespace brindle {

/// The sheet that slides up over a workshop. There is one for each kind, for the whole run; the workshop of
/// that kind in the current town fills it and answers its buttons.
class WorkshopPanel : public GroupView {
public:
    void Describe(Fields& fields) override;
    void Construct(SettingsManager& settingsManager) { _settingsManager = &settingsManager; }
    void Start() override;
    void Show() override;
    void Hide() override;

    WorkShopPanelHandler& Handler() const { return *workShopPanelHandler; }
    /// The workshop's sign in the world, which comes back when the panel hides.
    void UpgradeCanvas(CanvasGroup& canvas) { _workUpgradeCanvasGroup = &canvas; }

private:
    void ActivePanel(bool isOpened);

    Ref<WorkShopPanelHandler> workShopPanelHandler;
    Sprite icon;
    Sprite levelUpIcon;
    /// What the automatic work is called.
    std::string autoName;
    AudioClip openPanelClip;

    SettingsManager* _settingsManager = nullptr;
    Ref<CanvasGroup> _workUpgradeCanvasGroup;
    Tween _slide;
};

class BarWorkshopPanel final : public WorkshopPanel {};
class FireTowerPanel final : public WorkshopPanel {};
class FuelWorkshopPanel final : public WorkshopPanel {};
class GymWorkshopPanel final : public WorkshopPanel {};
class LootWorkshopPanel final : public WorkshopPanel {};
/// Also the front radio's.
class RadioTowerPanel final : public WorkshopPanel {};

}  // namespace brindle
