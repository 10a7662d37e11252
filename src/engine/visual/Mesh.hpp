#pragma once

#include <span>
#include <vector>

#include "engine/scene/Transform.hpp"
#include "engine/visual/Model.hpp"

namespace brindle {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    /// 0 for none, else one more than the joint's index.
    int joint;
    Finish finish;
};

/// A model's triangles at rest, three vertices each.
struct Mesh {
    std::vector<MeshVertex> solid;
    std::vector<MeshVertex> glass;
    /// Plainer shapes, and none of the smallest.
    std::vector<MeshVertex> shadow;

    /// Adds a model as it looks on a wearer, which may be the model itself.
    void Add(const Model& model, const Model& wearer, const Recoloring& colors);
    /// The look's model and all its pieces.
    static Mesh Of(const ModelLook& look);

    template <class Visit>
    void ForEachSeen(const Visit& visit) const {
        for (const MeshVertex& vertex : solid) visit(vertex);
        for (const MeshVertex& vertex : glass) visit(vertex);
    }
};

/// Fills `matrices`, by `MeshVertex::joint`, with what takes a vertex from rest to the world.
void PlaceJoints(const Model& model, std::span<const Pose> poses, const Mat4& world,
                 std::span<Mat4> matrices);

}  // namespace brindle
