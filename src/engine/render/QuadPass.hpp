#pragma once

#include <memory>

#include "engine/render/DecodedPictures.hpp"
#include "engine/render/Gl.hpp"
#include "engine/ui/QuadList.hpp"

namespace brindle {

class PictureAtlas;

/// Draws quad lists into the bound framebuffer, each in one call, and owns the atlas and the glyph sheet.
class QuadPass {
public:
    /// Both must outlive it. The sprites' atlas comes from the decoder where it has it, else from its file.
    QuadPass(const PictureAtlas& pictures, DrawStats& stats, const PictureDecoder& decoder = {});

    /// In screen units, over all that is there.
    void DrawOnScreen(const QuadList& quads);
    /// Hidden by what is nearer, and hiding nothing.
    void DrawInWorld(const QuadList& quads, const Mat4& viewProjection);

private:
    void Draw(const QuadList& quads, const Mat4& transform);
    void DrawNewGlyphs(const QuadList& quads);
    void Upload(const QuadList& quads);
    void ReserveIndices(std::size_t quads);

    const PictureAtlas& _pictures;
    DrawStats& _stats;
    GlProgram _program;
    GLint _transform;
    std::unique_ptr<GlTexture> _atlas;
    GlTexture _glyphSheet;
    std::bitset<QuadList::kMostGlyphs> _drawnGlyphs;
    GlVertexArray _layout;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    std::size_t _indexedQuads = 0;
    std::vector<QuadVertex> _vertices;
};

}  // namespace brindle
