/*
 * Turns a quad list into one indexed draw call. The constructor loads the sprites, blanks the
 * glyph sheet and records the vertex layout; after that a draw adds the glyphs that the sheet
 * lacks, uploads the vertices and draws them with premultiplied blending. Pictures must have been
 * prepared in the picture atlas beforehand, since their texture coordinates are looked up during
 * the upload.
 */
#include "engine/render/QuadPass.hpp"

#include <cstddef>
#include <span>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <glm/ext/matrix_clip_space.hpp>
#include <stb/stb_image.h>

#include "engine/content/ContentError.hpp"
#include "engine/render/PictureAtlas.hpp"
#include "engine/render/QuadShaders.hpp"
#include "engine/scene/Library.hpp"
#include "engine/ui/text/Font.hpp"

namespace brindle {
namespace {

constexpr int kAtlasUnit = 0;
constexpr int kGlyphUnit = 1;
constexpr int kPictureUnit = 2;
/// As many as the bake pads its sprites for.
constexpr int kSpriteLevels = 3;
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

constexpr std::string_view kAtlasFile = "art/atlas.png";

/// The bake stores its colours premultiplied, as the quads are blended.
std::unique_ptr<GlTexture> MakeAtlas(glm::ivec2 size) {
    return std::make_unique<GlTexture>(size, GL_RGBA8, GL_LINEAR, kSpriteLevels);
}

// The texture is made before its pixels are filled in, because the upload goes to whichever
// texture is bound. Mipmaps come last, as they are computed from level 0.
std::unique_ptr<GlTexture> LoadAtlas(const PictureDecoder& decoder) {
    if (const std::optional<DecodedPicture> decoded = decoder ? decoder(kAtlasFile) : std::nullopt) {
        auto atlas = MakeAtlas(decoded->size);
        decoded->fill();
        glGenerateMipmap(GL_TEXTURE_2D);
        return atlas;
    }
    const std::string* file = Library::GetContent().FindFile(kAtlasFile);
    glm::ivec2 size(0);
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        file
            ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file->data()),
                                    static_cast<int>(file->size()), &size.x, &size.y, nullptr, STBI_rgb_alpha)
            : nullptr,
        stbi_image_free);
    // Reached with null both when the file is missing and when it cannot be decoded.
    if (!pixels) throw ContentError("art/atlas.png: expected a picture; run the art bake");
    auto atlas = MakeAtlas(size);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    glGenerateMipmap(GL_TEXTURE_2D);
    return atlas;
}

// The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER at the time of the call.
// With `isShare` a byte of 255 reaches the shader as 1.0; without it, as 255.0, which is how the
// kind and its flags stay whole numbers.
void DeclareQuadAttribute(GLuint location, int count, GLenum type, std::size_t offset, bool isShare = false) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, isShare, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

QuadPass::QuadPass(const PictureAtlas& pictures, DrawStats& stats, const PictureDecoder& decoder)
    : _pictures(pictures),
      _stats(stats),
      _program(kQuadVertexShader, kQuadFragmentShader, {"atlas", "glyphs", "picture"}),
      _transform(_program.Uniform("transform")),
      _atlas(LoadAtlas(decoder)),
      _glyphSheet(glm::ivec2(Font::kSheetSize), GL_R8) {
    // Filtering at a cell's edge reads its neighbour, drawn or not.
    const std::vector<std::uint8_t> blank(Font::kSheetSize * Font::kSheetSize);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kSheetSize, Font::kSheetSize, GL_RED, GL_UNSIGNED_BYTE,
                    blank.data());

    _program.Use();
    glUniform1f(_program.Uniform("glyphTexels"), Font::kSheetSize);
    glUniform1f(_program.Uniform("glyphRange"), 2 * Font::kSpread);

    // The vertex array records the index buffer and the attributes' buffer, so drawing needs to
    // bind only the array. The locations match those in the vertex shader.
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());
    DeclareQuadAttribute(0, 3, GL_FLOAT, offsetof(QuadVertex, position));
    DeclareQuadAttribute(1, 2, GL_FLOAT, offsetof(QuadVertex, uv));
    DeclareQuadAttribute(2, 3, GL_FLOAT, offsetof(QuadVertex, detail));
    DeclareQuadAttribute(3, 4, GL_FLOAT, offsetof(QuadVertex, clip));
    DeclareQuadAttribute(4, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color), true);
    DeclareQuadAttribute(5, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, kind));
    glBindVertexArray(0);
}

void QuadPass::DrawOnScreen(const QuadList& quads) {
    glDisable(GL_DEPTH_TEST);
    Draw(quads, glm::ortho(0.0F, Screen::Size().x, 0.0F, Screen::Size().y));
}

void QuadPass::DrawInWorld(const QuadList& quads, const Mat4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    // Depth is tested but not written, so quads do not hide one another. The mask is put back
    // because it would also block a later clearing of depth.
    glDepthMask(GL_FALSE);
    Draw(quads, viewProjection);
    glDepthMask(GL_TRUE);
}

void QuadPass::Draw(const QuadList& quads, const Mat4& transform) {
    if (quads.Count() == 0) return;
    _atlas->Bind(kAtlasUnit);
    // Bound last of the two, because DrawNewGlyphs uploads into the texture that is bound at that
    // moment.
    _glyphSheet.Bind(kGlyphUnit);
    DrawNewGlyphs(quads);
    // Has to precede ReserveIndices, which fills the index buffer through this array's binding.
    glBindVertexArray(_layout.Id());
    ReserveIndices(quads.Count());
    Upload(quads);

    _program.Use();
    glUniformMatrix4fv(_transform, 1, GL_FALSE, &transform[0][0]);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Source colours are already multiplied by alpha. A quad whose alpha the shader sets to 0
    // therefore adds its light to what is behind it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Pictures are bound only for a list that shows any: another may be on its way into one of them.
    (quads.Pictures().empty() ? *_atlas : _pictures.Texture()).Bind(kPictureUnit);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.Count() * kQuadIndices.size()), GL_UNSIGNED_INT,
                   nullptr);
    _stats.Count(static_cast<int>(quads.Count()) * 2);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void QuadPass::DrawNewGlyphs(const QuadList& quads) {
    const auto missing = quads.Glyphs() & ~_drawnGlyphs;
    if (missing.none()) return;
    _drawnGlyphs |= missing;
    // Rows of one-byte texels are packed tightly, while OpenGL expects rows to start at multiples
    // of 4 bytes by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int index = 0; index < static_cast<int>(missing.size()); ++index) {
        if (!missing[index]) continue;
        const glm::ivec2 cell = Font::CellOf(index);
        glTexSubImage2D(GL_TEXTURE_2D, 0, cell.x, cell.y, Font::kCellSize, Font::kCellSize, GL_RED,
                        GL_UNSIGNED_BYTE, Font::Get().DrawCell(index).data());
    }
}

void QuadPass::Upload(const QuadList& quads) {
    // A copy is changed, so the list keeps coordinates that run over the picture itself. In a cell
    // that starts at 0.25 and is 0.125 wide, a coordinate of 1 becomes 0.375.
    _vertices = quads.Vertices();
    for (const QuadList::PictureUse& use : quads.Pictures()) {
        const Box2 cell = _pictures.Find(*use.picture);
        for (QuadVertex& vertex : std::span(&_vertices[use.quad * 4], 4))
            vertex.uv = cell.min + cell.Size() * vertex.uv;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(QuadVertex)),
                 _vertices.data(), GL_STREAM_DRAW);
}

void QuadPass::ReserveIndices(std::size_t quads) {
    if (quads <= _indexedQuads) return;
    // Room is doubled so that a slowly growing list seldom rebuilds the indices: 100 quads make
    // indices for 200. They depend only on the quad's number, quad 1 using 4, 5, 6, 4, 6, 7, so
    // any shorter list can use the same buffer.
    _indexedQuads = quads * 2;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : kQuadIndices) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
}

}  // namespace brindle
