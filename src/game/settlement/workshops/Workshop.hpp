#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.hpp"
#include "game/foundation/camera/ISelectable.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/workshops/WorkshopPanel.hpp"
#include "game/settlement/workshops/WorkshopUpgradeFeedback.hpp"

namespace brindle {

class Model;
class ModelRenderer;

/// A service building, bought once with coins. Villagers and a timer earn it work levels, each of which gives
/// the bonus of its kind; auto levels, bought with coins, shorten the timer and open worker slots.
class Workshop : public Component, public ISelectable {
public:
    void Describe(Fields& fields) override;
    void Construct(VillagerArea& villagerArea, ResourceSoHandler& resourceSoHandler, PoolManager& poolManager,
                   WorkshopUpgradeDatabase& workshopUpgradeDatabase, ViewController& viewController,
                   SettingsManager& settingsManager, SceneBootstrapper& bootstrapper);
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    bool CanToggle() const override { return true; }
    void OnSelect() override;
    void OnDeselect() override { _workshopPanel->Hide(); }

    const std::string& Id() const { return id; }
    WorkshopType Type() const { return workshopType; }
    const WorkshopPanelDetail& Detail() const { return workshopPanelDetail; }
    bool GetIsUnlock() const { return workshopPanelDetail.IsUnlock(); }
    const std::string& GetWorkShopName() const { return workshopPanelDetail.workshopName; }
    WorkshopPanel& Panel() const { return *_workshopPanel; }
    /// The coins are enough for what it sells next.
    bool IsAffordable() const;

    // In WorkshopWork.cpp.
    /// How many villagers may be here, working or waiting, before no more are sent.
    void SetWaitingCapacity(int capacity) { _waitCapacity = capacity; }
    int WaitingCapacity() const { return _waitCapacity; }
    bool IsMaxWaitingCapacity() const { return std::ssize(_activeWorkVillagers) >= _waitCapacity; }
    /// Where the next villager should stand.
    virtual Vec3 GetDoor() { return door->Position(); }
    /// The villager waits there until a worker slot is free.
    void AddVillager(Villager& villager);
    void RemoveVillager(Villager& villager);
    /// Gives a villager who starts to work the pose of this kind of workshop.
    virtual void VillagerEnterWorkShop(VillagerWorkshopAnim& /*villagerWorkshopAnim*/) {}
    void PlayWorkEffect() const;
    void StopWorkEffect() const;
    /// Once finished, it has the workshop taken off the villagers' round instead.
    void AddExperience(int amount);
    /// At its top work level, or with a bonus that can go no higher and no other use for its workers: more
    /// work or auto levels would change nothing.
    bool IsFinished() const {
        return _workLevelSystem->IsMaxLevel() || (IsBonusDone() && !HasWorkBeyondBonus());
    }

protected:
    virtual WorkshopPanel* FindWorkshopPanel(const IViewController& views) const = 0;
    /// The bonus now and after the next work level; empty for a kind that has none to show.
    virtual std::string GetUpgradeValue() const { return {}; }
    /// The next work level would give nothing.
    virtual bool IsBonusDone() const { return false; }
    /// Its workers do something besides earning levels.
    virtual bool HasWorkBeyondBonus() const { return false; }
    virtual void OnWorkLevelUp();
    virtual void PlayEffect() const { effect.Instantiate(effectPoint->Position(), kNoRotation, &Self()); }
    virtual void Unlock();
    void AutoWork();

    VillagerUpgradeSo* villagerUpgradeSo = nullptr;

    Ref<VillagerArea> _villagerArea;
    Ref<PoolManager> _poolManager;
    Ref<SettingsManager> _settingsManager;

private:
    void CreateLevel();
    void BindPanel();
    void SetLook(Model* look) const;
    /// Brings the panel, the sign and the red dot up to date.
    void Init();
    void RedDotControl() const;
    void UnlockAction();
    void BuyAutoLevel();
    void Pay(BigAmount coins, const Button& button, HapticPreset haptic) const;
    // Its sign takes no taps while the hunt is loaded.
    void ActiveTouch() { _activeTouch = true; }
    void DeActiveTouch() { _activeTouch = false; }
    void ResetData();
    std::string TimeKey() const { return id + "time"; }

    Routine Tick();
    void SetStartWorkVillager();
    void AddExperienceByAuto();

    std::string id;
    WorkshopType workshopType = WorkshopType::Radio;
    WorkshopUpgradeData workshopUpgradeData;
    WorkshopPanelDetail workshopPanelDetail;
    /// Of the bonus line.
    std::string infoTitle;
    Ref<Object> door;
    Ref<Object> model;
    Template effect;
    Ref<Object> effectPoint;
    /// Runs while villagers are here.
    Ref<Component> animator;
    std::vector<Ref<ModelRenderer>> meshRenderers;
    /// The locked look, and the bought one.
    std::vector<Model*> materials;
    AudioClip clip;
    // The sign over the building.
    Ref<CanvasGroup> workUpgradeCanvasGroup;
    Ref<Image> workLevelImage;
    Ref<Button> openPanel;
    Ref<Object> redDot;

    const LevelUpgradeData* _tuning = nullptr;
    ResourceSO* _coinResource = nullptr;
    Ref<ViewController> _viewController;
    Ref<WorkshopPanel> _workshopPanel;
    std::optional<LevelSystem> _workLevelSystem;
    std::optional<LevelSystem> _autoLevelSystem;
    /// In order of arrival.
    std::vector<Ref<Villager>> _activeWorkVillagers;
    int _waitCapacity = 0;
    bool _activeTouch = true;
};

}  // namespace brindle
