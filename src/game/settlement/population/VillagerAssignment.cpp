/*
 * Shares villagers out among the workshops in rounds. Any change to the list goes through
 * SetWorkshops, which rebuilds the panel's rows, divides the waiting places and draws up a new
 * round from the rows' priorities. GetAvailableActiveWorkshop then takes one entry at a time from
 * the back and starts another round when the last is gone.
 */
#include <algorithm>

#include "game/settlement/population/GovernmentPanel.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/workshops/Workshop.hpp"

namespace brindle {

void VillagerArea::AddWorkShop(Workshop& workshop) {
    if (std::find(workShops.begin(), workShops.end(), &workshop) == workShops.end()) {
        workShops.emplace_back(&workshop);
    }
    // Runs even for a workshop already listed, since one that has just been unlocked still needs
    // its row.
    SetWorkshops();
}

void VillagerArea::RemoveWorkShop(Workshop& workshop) {
    if (std::erase(workShops, &workshop) == 0) return;
    _hasFinishedWorkshop = true;
    SetWorkshops();
}

Workshop* VillagerArea::GetAvailableActiveWorkshop() {
    // Every workshop was full when the last round was drawn up.
    if (_activeWorkshops.empty()) CreateActiveWorkshops();
    if (_activeWorkshops.empty()) return nullptr;
    Workshop* next = _activeWorkshops.back().Get();
    _activeWorkshops.pop_back();
    if (_activeWorkshops.empty()) CreateActiveWorkshops();
    return next;
}

void VillagerArea::SetWorkshops() {
    _governmentPanel->ClearContainers();
    // An empty list alone is not enough: a town that never had a workshop removed still gets the
    // hint to buy.
    _governmentPanel->SetAllFinished(_hasFinishedWorkshop && workShops.empty());
    SetWorkshopsWaitingCapacity();
    for (const Ref<Workshop>& workshop : workShops) {
        // Stops at the first locked workshop and does not skip it, so that row n always belongs to
        // workshop n, as CreateActiveWorkshops assumes.
        if (!workshop->GetIsUnlock()) break;
        _governmentPanel->SpawnGovernmentContainer(workshop->GetWorkShopName());
    }
    CreateActiveWorkshops();
}

void VillagerArea::SetWorkshopsWaitingCapacity() {
    const int count = static_cast<int>(workShops.size());
    for (int index = 0; index < count; ++index) {
        // The remainder goes to the first workshops, one each: a limit of 10 over 3 gives 4, 3 and
        // 3. With no workshops the loop never divides.
        const int extra = index < _limitHouseCount % count ? 1 : 0;
        workShops[index]->SetWaitingCapacity(_limitHouseCount / count + extra);
    }
}

void VillagerArea::CreateActiveWorkshops() {
    _activeWorkshops.clear();
    for (int index = 0; const Ref<GovernmentInfoContainer>& row : _governmentPanel->GetInfoContainer()) {
        const Ref<Workshop>& workshop = workShops.at(index++);
        if (workshop->IsMaxWaitingCapacity()) continue;
        // One entry per point of priority: A at 1 and B at 3 give A, B, B, B, which is handed out
        // from the back as B three times and then A.
        _activeWorkshops.insert(_activeWorkshops.end(), row->Priority(), workshop);
    }
}

}  // namespace brindle
