/*
 * Turns models into clusters of packed vertices inside one growing texture, and remembers the
 * result at three levels. A renderer's ticket leads straight to its look; without a valid one,
 * NumberOf finds the look by its list of meshes, and FindMesh finds or builds each mesh. Upload
 * appends whole clusters only, so a cluster's number alone gives its place in the texture.
 * FindInTurn spreads the building over several frames.
 */
#include "engine/render/MeshStore.hpp"

#include <numeric>

#include <glm/packing.hpp>

#include "engine/visual/ModelRenderer.hpp"

namespace brindle {
namespace {

constexpr int kClusterTexels = 3 * kClusterTriangles;
constexpr int kFirstVertexRows = 128;
/// About a fifth of a busy town's; see `FindInTurn`.
constexpr int kVerticesPerFrame = 30'000;
/// Positions are 24-bit fixed point, so a model may reach 2048 units from its origin.
constexpr float kStepsPerUnit = 4096;

// The top byte stays 0, whatever the alpha, because PackedVertex puts the traits there.
std::uint32_t PackedRgb(Color color) {
    return glm::packUnorm4x8({color.r, color.g, color.b, 0});
}

/// Undone by the world's vertex shader.
glm::uvec4 PackedVertex(const MeshVertex& vertex) {
    // Goes through signed integers, since a negative float has no defined unsigned value. The
    // shift then drops the top byte: -1.5 becomes -6144, or 0xFFFFE800, and is stored as
    // 0xFFE80000.
    const glm::uvec3 position(glm::ivec3(glm::round(vertex.position * kStepsPerUnit)));
    // Maps -1, 0 and 1 to 0, 127 and 254, which fits the byte left free below the position.
    const glm::uvec3 normal(glm::round(vertex.normal * 127.0F) + 127.0F);
    // The finish has the low 3 bits and the joint the other 5 of one byte, so joints must stay
    // below 32. Joint 2 with finish 1 gives 17.
    const std::uint32_t traits = vertex.joint << 3 | static_cast<int>(vertex.finish);
    return {position << 8U | normal, PackedRgb(vertex.color) | traits << 24};
}

bool IsPaintedWith(const std::vector<ModelPart>& parts, std::string_view name) {
    return std::any_of(parts.begin(), parts.end(), [&](const ModelPart& part) {
        const auto isNamed = [&](const Paint& paint) { return paint.name == name; };
        return std::any_of(part.paints.begin(), part.paints.end(), isNamed) ||
               (part.fade && isNamed(*part.fade)) ||
               std::any_of(part.repaints.begin(), part.repaints.end(),
                           [&](const auto& repaint) { return isNamed(repaint.second); }) ||
               IsPaintedWith(part.used ? part.used->Parts() : part.members, name);
    });
}

void Append(StoredLook& look, const StoredLook& mesh) {
    for (const auto list : {&StoredLook::solid, &StoredLook::glass, &StoredLook::shadow})
        (look.*list).insert((look.*list).end(), (mesh.*list).begin(), (mesh.*list).end());
    // The corners of empty bounds are no real points and would spoil the sum.
    if (!mesh.bounds.IsEmpty()) look.bounds.Include(std::array{mesh.bounds.min, mesh.bounds.max});
}

std::unique_ptr<GlTexture> NewVertexTexture(int rows) {
    return std::make_unique<GlTexture>(glm::ivec2(kDataWidth, rows), GL_RGBA32UI, GL_NEAREST);
}

}  // namespace

MeshStore::MeshStore() : _vertices(NewVertexTexture(kFirstVertexRows)) {}

const StoredLook* MeshStore::FindInTurn(const ModelRenderer& renderer) {
    // The limit is tested before building, so the model that crosses it is still finished: at
    // 29,999 vertices one more is built, whatever its size. A renderer with a valid ticket is
    // never turned away.
    if (renderer.GetTicket().issuer != _issuer && _builtVertices >= kVerticesPerFrame) return nullptr;
    return &Find(renderer);
}

const StoredLook& MeshStore::Find(const ModelRenderer& renderer) {
    ModelRenderer::Ticket& ticket = renderer.GetTicket();
    if (ticket.issuer != _issuer) ticket = {_issuer, NumberOf(renderer.Look())};
    return _looks[ticket.number];
}

int MeshStore::NumberOf(const ModelLook& look) {
    std::vector<const StoredLook*> meshes;
    look.ForEachModel([&](const Model& model) { meshes.push_back(&FindMesh(model, look)); });
    // The size before the push is the index that the new look is about to get. The key holds
    // pointers to meshes, so renderers with the same meshes share one look.
    const auto [entry, isNew] = _lookNumbers.try_emplace(meshes, _looks.size());
    if (isNew) {
        _looks.push_back({});
        for (const StoredLook* mesh : meshes) Append(_looks.back(), *mesh);
    }
    return entry->second;
}

const StoredLook& MeshStore::FindMesh(const Model& model, const ModelLook& look) {
    MeshKey key{&model, look.model, {}};
    for (const auto& [name, color] : look.colors) {
        // Colours that the model does not use stay out of the key; otherwise looks that differ
        // only in them would each build the same mesh.
        if (IsPaintedWith(model.Parts(), name)) std::get<2>(key)[name] = PackedRgb(color);
    }
    const auto [entry, isNew] = _meshes.try_emplace(key);
    StoredLook& stored = entry->second;
    if (!isNew) return stored;

    Mesh mesh;
    mesh.Add(model, *look.model, look.colors);
    stored = {Upload(mesh.solid), Upload(mesh.glass), Upload(mesh.shadow), {}};
    _builtVertices += static_cast<int>(mesh.solid.size() + mesh.glass.size() + mesh.shadow.size());
    mesh.ForEachSeen([&](const MeshVertex& vertex) { stored.bounds.Include(vertex.position); });
    return stored;
}

std::vector<std::uint32_t> MeshStore::Upload(const std::vector<MeshVertex>& vertices) {
    // Rounds up, so a started cluster counts as whole and an empty list gets none.
    std::vector<std::uint32_t> clusters((vertices.size() + kClusterTexels - 1) / kClusterTexels);
    std::iota(clusters.begin(), clusters.end(), _usedTexels / kClusterTexels);
    // The zeros after the last vertex make triangles whose corners coincide, which draw nothing.
    std::vector<glm::uvec4> texels(clusters.size() * kClusterTexels, glm::uvec4(0));
    std::transform(vertices.begin(), vertices.end(), texels.begin(), PackedVertex);

    for (int done = 0, count = static_cast<int>(texels.size()); done < count;) {
        const glm::ivec2 at(_usedTexels % kDataWidth, _usedTexels / kDataWidth);
        // The row can only be past the end when a new one starts, so there is always room for the
        // run below.
        if (at.y == _vertices->Size().y) Grow();
        // One call writes a single row, so the run stops at its end: with 100 texels left in the
        // row and 250 to go, the first run is 100.
        const int run = std::min(count - done, kDataWidth - at.x);
        _vertices->Bind(0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, run, 1, GL_RGBA_INTEGER, GL_UNSIGNED_INT,
                        &texels[done]);
        done += run;
        _usedTexels += run;
    }
    return clusters;
}

void MeshStore::Grow() {
    const int rows = _vertices->Size().y;
    const GlFramebuffer source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Id());
    // The old texture is read through a framebuffer, so its contents are copied without passing
    // through main memory.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _vertices->Id(), 0);
    // Making the texture leaves it bound, so the copy below lands in it. The width stays the same,
    // so every cluster keeps its place.
    auto larger = NewVertexTexture(2 * rows);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kDataWidth, rows);
    _vertices = std::move(larger);
}

}  // namespace brindle
