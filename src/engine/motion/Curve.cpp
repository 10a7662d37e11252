/*
 * Reads a curve's keys, gives them slopes and evaluates the cubic between two neighbours. Whatever
 * changes moments or values must compute the slopes again before At is called, as both Read and
 * Close do. The end keys of a curve that is not closed keep slope 0, so it starts and stops
 * gently.
 */
#include "engine/motion/Curve.hpp"

#include <cstdlib>

#include "engine/content/Fields.hpp"

namespace brindle {

void Read(const Value& value, Curve& curve) {
    if (value.Count() == 0) {
        Read(value, curve._keys.front().value);
        return;
    }
    curve._keys.clear();
    curve._isEven = value.IsList();
    // Three entries land on 0, 0.5 and 1. The lower bound of 1 keeps a single entry from dividing
    // 0 by 0.
    const auto steps = static_cast<float>(std::max<std::size_t>(value.Count() - 1, 1));
    for (std::size_t index = 0; index < value.Count(); ++index) {
        Curve::Key key{static_cast<float>(index) / steps, 0};
        if (value.IsRecord()) {
            char* end = nullptr;
            key.moment = std::strtof(value.Node().items[index].key.c_str(), &end);
            // Moments must strictly rise because slopes and spans divide by their differences.
            const bool isInOrder = index == 0 ? key.moment == 0 : key.moment > curve._keys.back().moment;
            if (*end != '\0' || !isInOrder || key.moment > 1)
                value[index].Report("expected moments that rise from 0 to 1");
        }
        Read(value[index], key.value);
        curve._keys.push_back(key);
    }
    curve.SetInnerSlopes();
}

void Curve::Close() {
    const std::size_t count = _keys.size();
    if (count == 1) return;
    // Four even keys move from 0, 1/3, 2/3 and 1 to 0, 0.25, 0.5 and 0.75, which frees the last
    // quarter for the way back.
    for (std::size_t index = 0; _isEven && index < count; ++index) {
        _keys[index].moment = static_cast<float>(index) / static_cast<float>(count);
    }
    if (_keys.back().moment < 1) _keys.push_back({1, _keys.front().value});
    SetInnerSlopes();
    // A curve that ends elsewhere, such as a full turn, carries its slope across the seam all the same.
    const Key& last = _keys[_keys.size() - 2];
    // The last inner key, moved one round back. With keys 0, 270 and 360 at 0, 0.75 and 1, it
    // becomes -90 at -0.25, so the slope at the seam is 360.
    const Key before{last.moment - 1, last.value - _keys.back().value + _keys.front().value};
    _keys.front().slope = _keys.back().slope = Slope(before, _keys[0], _keys[1]);
}

float Curve::At(float moment) const {
    if (moment >= _keys.back().moment) return _keys.back().value;
    // Needs no bound, since the last key is known to lie beyond the moment.
    std::size_t next = 1;
    while (_keys[next].moment <= moment) ++next;
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.moment - from.moment;
    const float t = (moment - from.moment) / span;
    const float bend = span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend;
}

// The harmonic mean of the two sides is what keeps the curve between its keys.
float Curve::Slope(const Key& before, const Key& key, const Key& after) {
    const float in = (key.value - before.value) / (key.moment - before.moment);
    const float out = (after.value - key.value) / (after.moment - key.moment);
    // Sides of 1 and 3 give 1.5. At a peak, a dip or a flat side the slope is 0, which also avoids
    // dividing by 0.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

void Curve::SetInnerSlopes() {
    for (std::size_t index = 1; index + 1 < _keys.size(); ++index) {
        _keys[index].slope = Slope(_keys[index - 1], _keys[index], _keys[index + 1]);
    }
}

}  // namespace brindle
