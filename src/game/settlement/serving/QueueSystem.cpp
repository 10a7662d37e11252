/*
 * Lays out the places of a queue in a straight line from its front.
 */
#include "game/settlement/serving/QueueSystem.hpp"

#include <array>

namespace brindle {

std::vector<Vec3> QueuePointList(QueuePointDirection direction, int size, Vec3 start, float offset) {
    const std::array axes{kRight, -kRight, kForward, -kForward};
    // The enum value is the index into axes, so both must keep the same order.
    const Vec3 step = axes.at(static_cast<std::size_t>(direction)) * offset;
    std::vector<Vec3> places;
    places.reserve(size);
    for (int index = 0; index < size; ++index) places.push_back(start + step * static_cast<float>(index));
    return places;
}

}  // namespace brindle
