#pragma once

namespace brindle {

/// The currencies, and the two other counters that icons fly to: `Human` and `Boost`.
enum class ResourceType { Money, Gem, Human, Coin, Star, Boost, Fuel, Ticket };

}  // namespace brindle
