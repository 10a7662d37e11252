#pragma once

#include "game/foundation/views/ViewController.hpp"
#include "game/progression/offers/UpgradeDataSO.hpp"

namespace brindle {

class SceneSettingsSO;
class UpgradePanel;

/// Fills the upgrade panel with what is still on offer whenever a town has loaded, and puts every town's
/// offers back on sale at a move.
class UpgradeCollection final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IViewController& viewController) { _viewController = &viewController; }
    void OnEnable() override;

private:
    void Create();
    Routine ListOffers(Ref<UpgradePanel> panel) const;
    void ResetData();

    /// One for each town.
    std::vector<LevelUpgradeDatabase*> database;
    SceneSettingsSO* settings = nullptr;

    IViewController* _viewController = nullptr;
};

}  // namespace brindle
