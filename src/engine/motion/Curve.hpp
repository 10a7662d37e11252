#pragma once

#include <vector>

namespace brindle {

class Value;

/// A number that changes smoothly over a stretch of 0..1, and never overshoots its keys. In content: one
/// number, a list of evenly spaced ones, or a record from moments to numbers (`{"0": 1, "0.2": 3}`).
class Curve {
public:
    explicit Curve(float constant = 0) : _keys{{0, constant}} {}

    /// Makes the last key lead back to the first; evenly spaced keys make room for that step.
    void Close();
    float At(float moment) const;

private:
    friend void Read(const Value& value, Curve& curve);

    struct Key {
        float moment;
        float value;
        float slope = 0;
    };

    static float Slope(const Key& before, const Key& key, const Key& after);
    void SetInnerSlopes();

    std::vector<Key> _keys;
    bool _isEven = false;
};

}  // namespace brindle
