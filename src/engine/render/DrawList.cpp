/*
 * Gathers what one view draws and hands it to the shader as two data textures. Add writes a
 * model's style and matrices as records and lists its clusters under the batches they belong to.
 * Upload then joins the batches in enum order, which FirstCluster relies on. Upload also pads the
 * records, so Clear has to come before the next Add.
 */
#include "engine/render/DrawList.hpp"

namespace brindle {
namespace {

// A style fills three texels, and so does a matrix, whose bottom row is left out.
constexpr int kRecordTexels = 3;

struct DataFormat {
    GLenum stored;
    GLenum channels;
    GLenum type;
};

template <class Texel>
void UploadData(std::optional<GlTexture>& texture, int unit, std::vector<Texel>& texels, DataFormat format) {
    // One row more than the full ones, so that even an empty list has a row to upload.
    const int rows = static_cast<int>(texels.size()) / kDataWidth + 1;
    texels.resize(rows * kDataWidth);
    // Chosen first, because making a texture binds it to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture || texture->Size().y < rows)
        texture.emplace(glm::ivec2(kDataWidth, 2 * rows), format.stored, GL_NEAREST);
    texture->Bind(unit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kDataWidth, rows, format.channels, format.type, texels.data());
}

}  // namespace

void DrawList::Clear() {
    for (Clusters& batch : _batches) batch.clear();
    _records.clear();
}

void DrawList::Add(const StoredLook& look, std::span<const Mat4> matrices, const ModelStyle& style,
                   bool isSeen, bool castsShadow) {
    // A mirroring matrix turns the triangles' winding round. Only the first matrix is asked, so
    // there must be at least one.
    const bool isInsideOut = glm::determinant(glm::mat3(matrices[0])) < 0;
    // The record's number, doubled, with the lowest bit for mirroring. After one model with a
    // single matrix, 6 texels make 2 records, so the next owner is 4, or 5 if mirrored.
    const std::uint32_t owner = _records.size() / kRecordTexels * 2 + (isInsideOut ? 1 : 0);
    _records.emplace_back(style.tint.r, style.tint.g, style.tint.b, style.tint.a);
    _records.emplace_back(style.emission.r, style.emission.g, style.emission.b, style.patternOffset);
    _records.emplace_back(style.outlineColor.r, style.outlineColor.g, style.outlineColor.b,
                          style.outlinePixels);
    for (const Mat4& matrix : matrices) {
        for (int row = 0; row < kRecordTexels; ++row)
            _records.emplace_back(matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]);
    }

    const bool isOpaque = style.tint.a >= 1;
    // Comes before the test for being seen, since a model out of view can still throw its shadow
    // into it.
    if (castsShadow && isOpaque) AddClusters(Batch::Shadow, look.shadow, owner);
    if (!isSeen) return;
    const Batch opaque = style.outlinePixels > 0 ? Batch::Outlined : Batch::Solid;
    // A see-through tint sends even the solid clusters to the blended batch, and such a model gets
    // no outline.
    AddClusters(isOpaque ? opaque : Batch::Blended, look.solid, owner);
    AddClusters(Batch::Blended, look.glass, owner);
}

void DrawList::AddClusters(Batch batch, const std::vector<std::uint32_t>& clusters, std::uint32_t owner) {
    Clusters& list = _batches[static_cast<int>(batch)];
    for (const std::uint32_t cluster : clusters) list.emplace_back(cluster, owner);
}

void DrawList::Upload(int unit) {
    _clusters.clear();
    for (const Clusters& batch : _batches) _clusters.insert(_clusters.end(), batch.begin(), batch.end());
    UploadData(_clusterTexture, unit, _clusters, {GL_RG32UI, GL_RG_INTEGER, GL_UNSIGNED_INT});
    UploadData(_recordTexture, unit + 1, _records, {GL_RGBA32F, GL_RGBA, GL_FLOAT});
}

int DrawList::FirstCluster(Batch batch) const {
    int first = 0;
    for (int earlier = 0; earlier < static_cast<int>(batch); ++earlier) first += _batches[earlier].size();
    return first;
}

}  // namespace brindle
