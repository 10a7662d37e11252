/*
 * Maps each kind of resource to an icon and a target, and uses that table to answer game events.
 * `Describe` fills the table, and must do so before an event arrives. A collect event then
 * launches icons from where the grant happened to the target, through the shared `ImageAnimator`.
 * The gate event launches nothing and pulses the villagers' target instead.
 */
#include "game/foundation/effects/CollectEffectManager.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/effects/ImageAnimator.hpp"
#include "game/foundation/hubs/GameEvents.hpp"

namespace brindle {
namespace {

constexpr float kPulseScale = 2;
constexpr float kPulseSeconds = 0.5F;

}  // namespace

void CollectEffectManager::Describe(Fields& fields) {
    // The currency is needed just for its sprite, which is taken here once; the pointer itself is
    // not kept. `Human` and `Boost` have no currency in this table, so their icons are fields of
    // their own.
    const auto currency = [&](ResourceType type, std::string_view resourceField,
                              std::string_view pointField) {
        ResourceSO* resource = nullptr;
        fields.Required(resourceField, resource);
        if (resource) _flights[type].icon = resource->ResourceSprite();
        fields.Required(pointField, _flights[type].target);
    };
    currency(ResourceType::Money, "moneyResource", "moneyTargetPoint");
    currency(ResourceType::Gem, "gemResource", "gemTargetPoint");
    currency(ResourceType::Coin, "coinResource", "coinTargetPoint");
    currency(ResourceType::Star, "starResource", "startTargetPoint");
    currency(ResourceType::Fuel, "fuelResource", "fuelTargetPoint");
    fields.Required("humanIcon", _flights[ResourceType::Human].icon);
    fields.Required("humanTargetPoint", _flights[ResourceType::Human].target);
    fields.Required("boostIcon", _flights[ResourceType::Boost].icon);
    fields.Required("boostTargetPoint", _flights[ResourceType::Boost].target);
}

void CollectEffectManager::OnEnable() {
    ListenWhileEnabled(GameEvents::OnCollectEffect, &CollectEffectManager::Create);
    ListenWhileEnabled(GameEvents::OnGateOpen, &CollectEffectManager::ScaleVillagerResource);
}

void CollectEffectManager::Create(ResourceType resourceType, Vec2 spawnPosition, int amount) {
    // `find` is used because `[]` would add an empty entry for an unknown kind, whose target could
    // not be followed. `Ticket` is such a kind.
    const auto flight = _flights.find(resourceType);
    if (flight == _flights.end()) return;
    // The target's position is read at launch, and its depth is dropped.
    ImageAnimator::Instance->StartImageAnimation({.amount = amount,
                                                  .sprite = flight->second.icon,
                                                  .spawnPosition = spawnPosition,
                                                  .targetPosition = Vec2(flight->second.target->Position())});
}

void CollectEffectManager::ScaleVillagerResource() {
    // The pulse takes the present scale as its base, so it must not start during another. From 1
    // it goes to 2 and back; started again at 1.5, it would go to 3 and leave the counter at 1.5.
    if (_tween.IsAlive()) return;
    Object& point = *_flights[ResourceType::Human].target;
    _tween = Tween::Scale(point, point.LocalScale() * kPulseScale, kPulseSeconds).Cycles(2).Yoyo();
}

}  // namespace brindle
