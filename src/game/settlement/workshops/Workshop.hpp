#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class Villager;
class VillagerWorkshopAnim;

/// A service building, in which villagers work off their orders.
class Workshop : public Component {
public:
    virtual bool GetIsUnlock() const = 0;
    virtual const std::string& GetWorkShopName() const = 0;
    /// How many villagers may be here, working or waiting, before no more are sent.
    virtual void SetWaitingCapacity(int capacity) = 0;
    virtual bool IsMaxWaitingCapacity() const = 0;

    /// Where the next villager should stand.
    virtual Vec3 GetDoor() = 0;
    /// The villager waits there until the workshop calls `StartWork` on its workshop state.
    virtual void AddVillager(Villager& villager) = 0;
    virtual void RemoveVillager(Villager& villager) = 0;
    /// Gives a villager who starts to work the pose of this kind of workshop.
    virtual void VillagerEnterWorkShop(VillagerWorkshopAnim& villagerWorkshopAnim) = 0;
    virtual void PlayWorkEffect() = 0;
    virtual void StopWorkEffect() = 0;
    virtual void AddExperience(int amount) = 0;
};

}  // namespace brindle
