#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.hpp"
#include "engine/visual/ModelPart.hpp"

namespace brindle {

/// A point about which some of a model's parts can move. Joints are not scene objects.
struct Joint {
    std::string name;
    /// An earlier joint, or -1.
    int parent = -1;
    /// In the model's own space, at rest.
    Vec3 pivot{0};
};

/// New colours for the names that parts are painted with.
using Recoloring = std::map<std::string, Color, std::less<>>;

/// Coloured primitives, some of which may hang on joints; see docs/models.md. Loading only reads the parts:
/// triangles are made when the model is first drawn.
class Model final : public Asset {
public:
    static constexpr int kMostJoints = 31;

    void Describe(Fields& fields) override;

    const std::vector<ModelPart>& Parts() const { return parts; }
    const Recoloring& Colors() const { return colors; }
    std::span<const Joint> Joints() const { return joints.list; }
    /// The index of a joint, or -1.
    int FindJoint(std::string_view name) const;
    /// False while it is being read: a part that meets it then has met its own model.
    bool IsComplete() const { return _isComplete; }

private:
    struct Skeleton {
        std::vector<Joint> list;
    };
    friend void Read(const Value& value, Skeleton& skeleton);

    Skeleton joints;
    Recoloring colors;
    std::vector<ModelPart> parts;
    bool _isComplete = false;
};

/// A model as it is dressed: with pieces, which are other models whose parts hang on its joints, and
/// recoloured.
struct ModelLook {
    Model* model = nullptr;
    std::map<std::string, Model*, std::less<>> pieces;
    Recoloring colors;

    void Describe(Fields& fields);

    /// The model, then its pieces; nothing without a model.
    template <class Visit>
    void ForEachModel(const Visit& visit) const {
        if (!model) return;
        visit(*model);
        for (const auto& piece : pieces) {
            if (piece.second) visit(*piece.second);
        }
    }
};

}  // namespace brindle
