#pragma once

#include <map>

#include "engine/motion/Tween.hpp"
#include "engine/ui/Sprite.hpp"
#include "game/foundation/currencies/ResourceType.hpp"
#include "game/foundation/helpers/SingleInstance.hpp"

namespace brindle {

/// Flies icons to their counter when something is granted, and pulses the villagers' when the gate opens.
class CollectEffectManager final : public SingleInstance<CollectEffectManager> {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    Object& GemTargetPoint() const { return *_flights.at(ResourceType::Gem).target; }

    /// Shows nothing for a kind without a counter.
    void Create(ResourceType resourceType, Vec2 spawnPosition, int amount);

private:
    struct Flight {
        Sprite icon;
        Ref<Object> target;
    };

    void ScaleVillagerResource();

    std::map<ResourceType, Flight> _flights;
    Tween _tween;
};

}  // namespace brindle
