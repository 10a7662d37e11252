/*
 * Turns a town's stored offers into the rows of the upgrade panel. When gameplay has loaded, the
 * panel is emptied at once and a routine lists the current town's offers a little later, cheapest
 * first. A data reset ends a listing that is still waiting and marks the offers of all towns as
 * not bought.
 */
#include "game/progression/offers/UpgradeCollection.hpp"

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/progression/offers/UpgradePanel.hpp"

namespace brindle {
namespace {

constexpr float kListingDelaySeconds = 1;

}  // namespace

void UpgradeCollection::Describe(Fields& fields) {
    fields.Required("settings", settings);
    fields.Required("database", database);
    // Without settings only the missing field is reported, as the count could not be read.
    // ListOffers indexes this list by the current level.
    fields.Expect(!settings || std::ssize(database) >= settings->LevelCount(), "database",
                  "one for each town");
}

void UpgradeCollection::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnGameplayLoaded, &UpgradeCollection::Create);
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &UpgradeCollection::ResetData);
}

void UpgradeCollection::Create() {
    const Ref<UpgradePanel> panel = _viewController->GetView<UpgradePanel>();
    panel->ClearContainer();
    StartRoutine(ListOffers(panel));
}

Routine UpgradeCollection::ListOffers(Ref<UpgradePanel> panel) const {
    co_await Seconds(kListingDelaySeconds);
    std::vector<UpgradePanelData*> offers;
    // The pointers lead into the lists themselves, so a purchase marks the stored offer and not a
    // copy.
    for (UpgradeDataSO* list : database[settings->Level()]->LevelUpgrades()) {
        for (UpgradePanelData& offer : list->PanelList) offers.push_back(&offer);
    }
    // The panel treats its first row as the cheapest, so this order matters. Equal prices keep
    // their list order: 50, 20, 50 becomes 20, first 50, second 50.
    std::stable_sort(offers.begin(), offers.end(),
                     [](auto* a, auto* b) { return a->finalCost < b->finalCost; });
    for (UpgradePanelData* offer : offers) {
        if (offer->IsUpgraded()) {
            // A bought offer gets no row but still counts: ten offers with four bought give six
            // rows and raise the total by ten.
            panel->CountOffer();
        } else {
            panel->CreateContainer(*offer);
        }
    }
}

void UpgradeCollection::ResetData() {
    StopAllRoutines();
    for (const LevelUpgradeDatabase* town : database) town->ResetData();
}

}  // namespace brindle
