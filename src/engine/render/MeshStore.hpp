#pragma once

#include <deque>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Gl.hpp"
#include "engine/visual/Bounds.hpp"
#include "engine/visual/Mesh.hpp"

namespace brindle {

class ModelRenderer;

/// Triangles are stored and drawn in clusters of this many; a mesh's last cluster is padded.
inline constexpr int kClusterTriangles = 8;
/// The width of every texture that holds data rather than a picture. A row is a whole number of clusters.
inline constexpr int kDataWidth = 1536;

/// The clusters that make up a dressed model.
struct StoredLook {
    std::vector<std::uint32_t> solid;
    std::vector<std::uint32_t> glass;
    std::vector<std::uint32_t> shadow;
    Bounds bounds;
};

/// Keeps the triangles of every model that has been drawn in one texture, a vertex to a texel, where the
/// vertex shader fetches them. So any mixture of models is one draw call, and each is stored only once.
class MeshStore {
public:
    MeshStore();

    /// Both build what is not stored yet, which may change the bound framebuffer and texture.
    const StoredLook& Find(const ModelRenderer& renderer);
    const StoredLook& Find(const ModelLook& look) { return _looks[NumberOf(look)]; }
    /// As `Find`, but null for a look that is not stored yet once this frame has built its share of vertices.
    /// A scene's first frames so spread the building of its meshes, where one frame would run it in one long
    /// loop, which a browser's compiler may swap for faster code while it runs.
    const StoredLook* FindInTurn(const ModelRenderer& renderer);
    /// Each frame may build its share afresh.
    void StartFrame() { _builtVertices = 0; }

    const GlTexture& Vertices() const { return *_vertices; }

private:
    /// A model, its wearer, and the new colours that matter to it.
    using MeshKey = std::tuple<const Model*, const Model*, std::map<std::string, std::uint32_t>>;

    int NumberOf(const ModelLook& look);
    const StoredLook& FindMesh(const Model& model, const ModelLook& look);
    std::vector<std::uint32_t> Upload(const std::vector<MeshVertex>& vertices);
    void Grow();

    static inline int _lastIssuer = 0;
    int _issuer = ++_lastIssuer;
    std::unique_ptr<GlTexture> _vertices;
    int _usedTexels = 0;
    int _builtVertices = 0;
    std::map<MeshKey, StoredLook> _meshes;
    std::map<std::vector<const StoredLook*>, int> _lookNumbers;
    std::deque<StoredLook> _looks;
};

}  // namespace brindle
