#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/motion/Curve.hpp"
#include "engine/scene/Asset.hpp"
#include "engine/scene/Transform.hpp"

namespace brindle {

/// What a track can change. Positions and angles add to the rest pose; scales and alpha multiply it.
enum class Channel { x, y, z, rx, ry, rz, sx, sy, sz, scale, alpha };

/// How far a joint or an object is from its rest.
struct Offset {
    Pose pose;
    float alpha = 1;

    Pose From(const Pose& rest) const {
        return {rest.position + pose.position, rest.rotation * pose.rotation, rest.scale * pose.scale};
    }
};

Offset Mix(const Offset& from, const Offset& to, float t);

/// Keyframes for the joints of a model and for objects; see docs/motion.md.
class AnimationClip final : public Asset {
public:
    struct Track {
        /// A joint's name; or, for an object, "." or its path after a slash.
        std::string target;
        std::vector<std::pair<Channel, Curve>> curves;

        bool MovesObject() const { return target.starts_with('.') || target.starts_with('/'); }
        bool Drives(Channel first, Channel last) const;
        Offset At(float moment) const;
    };

    void Describe(Fields& fields) override;

    float seconds = 1;
    bool loop = false;
    /// For a gait: the ground that one cycle covers at scale 1. The clip then keeps pace with its object.
    float stride = 0;
    std::vector<Track> tracks;
    /// The moments, each in 0..1, of every named event.
    std::map<std::string, std::vector<float>> events;
};

}  // namespace brindle
