#pragma once

#include <array>
#include <optional>

#include "engine/render/MeshStore.hpp"

namespace brindle {

/// What is done to a model's colours in one frame.
struct ModelStyle {
    Color tint;
    Color emission = kBlack;
    float patternOffset = 0;
    Color outlineColor;
    float outlinePixels = 0;
};

/// The draw calls of one view of the world.
enum class Batch { Shadow, Solid, Outlined, Blended };

/// All that one view draws, as two textures for the vertex shader: records (a style or a matrix each), and
/// the clusters of each batch with the first record of the model that they belong to.
class DrawList {
public:
    void Clear();
    /// `matrices` are indexed by `MeshVertex::joint`.
    void Add(const StoredLook& look, std::span<const Mat4> matrices, const ModelStyle& style, bool isSeen,
             bool castsShadow);
    /// Binds the clusters to that texture unit and the records to the next.
    void Upload(int unit);

    int FirstCluster(Batch batch) const;
    int Triangles(Batch batch) const { return static_cast<int>(Of(batch).size()) * kClusterTriangles; }

private:
    using Clusters = std::vector<glm::uvec2>;

    const Clusters& Of(Batch batch) const { return _batches[static_cast<int>(batch)]; }
    void AddClusters(Batch batch, const std::vector<std::uint32_t>& clusters, std::uint32_t owner);

    std::array<Clusters, 4> _batches;
    Clusters _clusters;
    std::vector<Vec4> _records;
    std::optional<GlTexture> _clusterTexture;
    std::optional<GlTexture> _recordTexture;
};

}  // namespace brindle
