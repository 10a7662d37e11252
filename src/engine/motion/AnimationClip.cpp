/*
 * Reads a clip's curves into tracks and samples a track as an offset from rest. Describe groups
 * the curves by target and channel in sorted maps, and At relies on that order. Mix blends two
 * such offsets.
 */
#include "engine/motion/AnimationClip.hpp"

#include "engine/content/Fields.hpp"

namespace brindle {

// At t 0 the result is `from`, at 1 it is `to`.
Offset Mix(const Offset& from, const Offset& to, float t) {
    return {{glm::mix(from.pose.position, to.pose.position, t),
             Slerp(from.pose.rotation, to.pose.rotation, t), glm::mix(from.pose.scale, to.pose.scale, t)},
            glm::mix(from.alpha, to.alpha, t)};
}

void AnimationClip::Describe(Fields& fields) {
    fields.Optional("seconds", seconds);
    fields.Expect(seconds > 0, "seconds", "more than 0");
    fields.Optional("loop", loop);
    fields.Optional("stride", stride);
    fields.Optional("events", events);

    std::map<std::string, std::map<Channel, Curve>> written;
    fields.Optional("tracks", written);
    for (auto& [target, curves] : written) {
        for (auto& [channel, curve] : curves) {
            // Needs `loop`, which is therefore read before the tracks.
            if (loop) curve.Close();
        }
        tracks.push_back({target, {curves.begin(), curves.end()}});
    }
}

// Both ends count: from x to z asks whether any position channel has a curve.
bool AnimationClip::Track::Drives(Channel first, Channel last) const {
    return std::any_of(curves.begin(), curves.end(),
                       [&](const auto& curve) { return curve.first >= first && curve.first <= last; });
}

Offset AnimationClip::Track::At(float moment) const {
    Offset offset;
    Vec3 angles{0};
    for (const auto& [channel, curve] : curves) {
        const float value = curve.At(moment);
        // The first nine channels come in threes, so the remainder is the axis: ry is 4, which
        // gives 1, or y.
        const int axis = static_cast<int>(channel) % Vec3::length();
        if (channel <= Channel::z) {
            offset.pose.position[axis] = value;
        } else if (channel <= Channel::rz) {
            angles[axis] = value;
        } else if (channel <= Channel::sz) {
            offset.pose.scale[axis] = value;
        } else if (channel == Channel::scale) {
            // Comes after sx, sy and sz in the sorted curves, so it multiplies what they set: sx 2
            // and scale 3 give 6. The other way round, they would overwrite it.
            offset.pose.scale *= value;
        } else {
            offset.alpha = value;
        }
    }
    // Built once from all three angles, as single axes cannot be written into the rotation.
    offset.pose.rotation = FromEuler(angles);
    return offset;
}

}  // namespace brindle
