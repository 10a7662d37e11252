#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/render/Surface.hpp"
#include "engine/render/WorldView.hpp"

namespace brindle {

/// Draws models with their shadows and outlines, in five draw calls at most however many there are.
/// Each draw clears its target and leaves it bound, with its depths, for whatever is drawn on top.
class WorldPass {
public:
    explicit WorldPass(DrawStats& stats);

    /// Before a frame's first view.
    void StartFrame();
    /// What a camera sees, on its background; that of a camera with a texture is transparent. A model seen
    /// for the first time may wait a frame or two for its mesh to be built.
    void Draw(const Camera& camera, const DrawTarget& target);
    /// One model alone, on nothing.
    void Draw(const ModelLook& look, std::span<const Mat4> matrices, const ModelStyle& style,
              const WorldView& view, const DrawTarget& target);
    void DrawVignette(const Camera& camera);

private:
    /// A program that fetches its own vertices.
    struct ModelProgram : GlProgram {
        ModelProgram(std::string_view vertexSource, std::string_view fragmentSource);

        GLint firstCluster = Uniform("firstCluster");
        GLint viewProjection = Uniform("viewProjection");
        GLint forward = Uniform("forward");
        GLint pixelSize = Uniform("pixelSize");
        GLint sunProjection = Uniform("sunProjection");
        GLint sunDirection = Uniform("sunDirection");
        GLint sun = Uniform("sun");
        GLint sky = Uniform("sky");
        GLint shadowTexel = Uniform("shadowTexel");
        GLint shadowBlur = Uniform("shadowBlur");
    };

    WorldView ViewOfSubjects(const Camera& camera);
    void Gather(const WorldView& view, LayerMask layers, float outlinePixels);
    void Submit(const WorldView& view, const DrawTarget& target, Color background);
    void DrawShadows(const WorldView& view);
    void DrawOutlines(const WorldView& view, const DrawTarget& target);
    void UseLight(const WorldView& view) const;
    void DrawBatch(const ModelProgram& program, Batch batch, int times = 1);

    DrawStats& _stats;
    MeshStore _meshes;
    DrawList _list;
    ModelProgram _shadowProgram;
    ModelProgram _outlineProgram;
    ModelProgram _litProgram;
    GlProgram _vignetteProgram;
    GLint _vignetteColor = _vignetteProgram.Uniform("color");
    GlVertexArray _noAttributes;
    GlTexture _shadowMap;
    GlFramebuffer _shadowFramebuffer;
};

}  // namespace brindle
