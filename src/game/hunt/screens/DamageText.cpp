/*
 * Shows a hit as a pooled floating text, set up afresh on each call. The offset and spread are set
 * before the spawn point is randomized, and the damage is printed unrounded, 12.5 as "-12.5".
 */
#include "game/hunt/screens/DamageText.hpp"

#include <fmt/core.h>

#include "game/foundation/effects/FloatingText.hpp"
#include "game/foundation/pools/PoolManager.hpp"

namespace brindle {

void ShowDamageText(PoolManager& pools, Vec3 position, float damage, Color color, Vec3 spread,
                    std::optional<Vec3> offset) {
    auto& text = pools.FloatingTextPool().Pull<FloatingText>();
    text.Self().SetPosition(position);
    if (offset) text.SetOffset(*offset);
    text.SetRandomizeVector(spread);
    text.RandomizeSpawnPoint();
    text.SetMessage(fmt::format("-{}", damage));
    text.SetMessageColor(color);
    text.SetScaleDownAnimation();
}

}  // namespace brindle
