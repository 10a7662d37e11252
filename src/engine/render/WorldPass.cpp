/*
 * Draws models whose vertices the shaders fetch from textures. A draw chooses a view, fills the
 * list with looks and joint matrices, and submits it: shadows first, then solid, outlined and
 * blended models. Cameras gather the live renderers, whereas a portrait passes its single look
 * directly; both refill the same list, so it holds one view at a time. The vignette is separate
 * and goes over the finished view.
 */
#include "engine/render/WorldPass.hpp"

#include <fmt/core.h>

#include "engine/core/Screen.hpp"
#include "engine/render/WorldShaders.hpp"
#include "engine/visual/ModelRenderer.hpp"

namespace brindle {
namespace {

constexpr int kOutlineDirections = 12;
/// An outline of width 1, in screen units.
constexpr float kBoldOutline = 9;
/// How far joints may carry a model beyond its bounds at rest, as a share of their radius.
constexpr float kJointReach = 1;
constexpr int kShadowUnit = 3;

// The sizes are compiled into the shader from the constants that the mesh store uses, so both
// agree on where a vertex lies. A cluster of 8 triangles gives 24 vertices.
std::string WithFetch(std::string_view vertexSource) {
    return fmt::format(
        "#define DATA_WIDTH {}\n#define CLUSTER_VERTICES {}\n#define OUTLINE_DIRECTIONS {}\n{}{}", kDataWidth,
        3 * kClusterTriangles, kOutlineDirections, shaders::kFetchVertex, vertexSource);
}

void SetMatrix(GLint uniform, const Mat4& matrix) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &matrix[0].x);
}

void BlendPremultiplied() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool IsShown(const ModelRenderer& renderer, LayerMask layers) {
    return renderer.GetModel() && renderer.Tint().a > 0 && layers.Has(renderer.Self().GetLayer());
}

}  // namespace

WorldPass::ModelProgram::ModelProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : GlProgram(WithFetch(vertexSource), fragmentSource, {"vertices", "clusters", "records", "shadowMap"}) {}

WorldPass::WorldPass(DrawStats& stats)
    : _stats(stats),
      _shadowProgram(shaders::kShadowVertex, shaders::kShadowFragment),
      _outlineProgram(shaders::kOutlineVertex, shaders::kOutlineFragment),
      _litProgram(shaders::kLitVertex, shaders::kLitFragment),
      _vignetteProgram(shaders::kVignetteVertex, shaders::kVignetteFragment),
      _shadowMap(glm::ivec2(kShadowPixels), GL_DEPTH_COMPONENT16) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap.Id(), 0);
}

void WorldPass::StartFrame() {
    _meshes.StartFrame();
}

void WorldPass::Draw(const Camera& camera, const DrawTarget& target) {
    const bool isOnScreen = camera.Target() == nullptr;
    // Looking for the subjects builds any mesh that is still missing, so in a view drawn to a
    // texture the gathering that follows has no model waiting for its turn.
    const WorldView view = isOnScreen ? WorldView::OverGround(camera) : ViewOfSubjects(camera);
    Gather(view, camera.Layers(), kBoldOutline * Screen::PixelsPerUnit());
    Submit(view, target, isOnScreen ? camera.Background() : kBlack.WithAlpha(0));
}

void WorldPass::Draw(const ModelLook& look, std::span<const Mat4> matrices, const ModelStyle& style,
                     const WorldView& view, const DrawTarget& target) {
    _list.Clear();
    // Counts as seen and as casting a shadow without any test, as the caller has framed it.
    _list.Add(_meshes.Find(look), matrices, style, true, true);
    Submit(view, target, kBlack.WithAlpha(0));
}

WorldView WorldPass::ViewOfSubjects(const Camera& camera) {
    const Frustum seen(camera.ViewProjection());
    Bounds subjects;
    ModelRenderer::ForEachLive([&](const ModelRenderer& renderer) {
        if (!IsShown(renderer, camera.Layers())) return;
        const Bounds& bounds = _meshes.Find(renderer).bounds;
        const Pose& pose = renderer.Self().WorldPose();
        // Half the scaled diagonal is the radius of a sphere that holds the box however it is
        // turned: a size of 2, 2, 1 gives 1.5.
        if (seen.Touches(pose.Matrix(), bounds.Center(), bounds.Size() / 2.0F))
            subjects.Include(pose.Apply(bounds.Center()), glm::length(bounds.Size() * pose.scale) / 2);
    });
    return WorldView::OfSubject(camera.ViewProjection(), camera.Self().Rotation(), camera.GetLighting(),
                                subjects);
}

void WorldPass::Gather(const WorldView& view, LayerMask layers, float outlinePixels) {
    const Frustum seen(view.viewProjection);
    // Shared by all models of the loop to avoid allocating for each. Poses left by the previous
    // model are therefore reset below before the poser runs.
    std::array<Pose, Model::kMostJoints> poses;
    std::array<Mat4, Model::kMostJoints + 1> matrices;
    _list.Clear();
    ModelRenderer::ForEachLive([&](const ModelRenderer& renderer) {
        if (!IsShown(renderer, layers)) return;
        const StoredLook* stored = _meshes.FindInTurn(renderer);
        // The model is left out of this view and counted, and gets another chance in a later one.
        if (!stored) {
            ++_stats.waitingModels;
            return;
        }
        const StoredLook& look = *stored;
        const JointPoser* poser = renderer.Poser();
        const Mat4 world = renderer.Self().WorldPose().Matrix();
        const Vec3 centre = look.bounds.Center();
        // The bounds are those at rest, so a posed model is tested with a larger box: a half size
        // of 0.5 with a radius of 1.5 becomes 2.
        const Vec3 half = look.bounds.Size() / 2.0F + (poser ? look.bounds.Radius() * kJointReach : 0);
        const bool isSeen = seen.Touches(world, centre, half);
        // A model outside the view is still kept if its shadow may fall into it. Its `isSeen` is
        // then false, which the list is told.
        const bool castsShadow =
            renderer.CastsShadow() && (isSeen || seen.TouchesShadow(world, centre, half, view.sunDirection));
        if (!isSeen && !castsShadow) return;

        const Model& model = *renderer.GetModel();
        const std::span joints(poses.data(), model.Joints().size());
        std::fill(joints.begin(), joints.end(), Pose());
        if (poser) poser->PoseJoints(model, joints);
        PlaceJoints(model, joints, world, matrices);
        // Only the fraction is kept, so offsets of 0.75 and 0.5 give 0.25.
        const float pattern = glm::fract(renderer.PatternOffset().x + renderer.PatternOffset().y);
        _list.Add(look, std::span(matrices.data(), joints.size() + 1),
                  {renderer.Tint(), renderer.Emission(), pattern, renderer.OutlineColor(),
                   renderer.OutlineWidth() * outlinePixels},
                  isSeen, castsShadow);
    });
}

void WorldPass::Submit(const WorldView& view, const DrawTarget& target, Color background) {
    // OpenGL ES draws from a vertex array even when it has no attributes, as here, where vertices
    // come from textures.
    glBindVertexArray(_noAttributes.Id());
    _meshes.Vertices().Bind(0);
    _list.Upload(1);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The previous submission ended with depth writes off, which would keep both the shadow map
    // and the target from being cleared.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // The lit models sample this map, so it is finished first. It binds its own framebuffer and
    // viewport, hence the target is bound only afterwards.
    DrawShadows(view);

    target.Bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    UseLight(view);
    DrawBatch(_litProgram, Batch::Solid);
    // Outlines test depth against the solid models but write none, so the models they belong to
    // can be drawn over them next. They also switch the program, which is why the lit one is
    // chosen again; its uniforms have kept their values.
    DrawOutlines(view, target);
    _litProgram.Use();
    DrawBatch(_litProgram, Batch::Outlined);
    BlendPremultiplied();
    // Blended models are hidden by nearer solid ones but do not hide each other.
    glDepthMask(GL_FALSE);
    DrawBatch(_litProgram, Batch::Blended);
    glDisable(GL_CULL_FACE);
}

void WorldPass::DrawShadows(const WorldView& view) {
    DrawTarget{_shadowMap.Size(), _shadowFramebuffer.Id()}.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Moves stored depths away from the light, more on steep slopes, so that lit surfaces do not
    // shadow themselves through rounding.
    glPolygonOffset(1.5F, 4);
    _shadowProgram.Use();
    SetMatrix(_shadowProgram.viewProjection, view.sunProjection);
    DrawBatch(_shadowProgram, Batch::Shadow);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::DrawOutlines(const WorldView& view, const DrawTarget& target) {
    if (_list.Triangles(Batch::Outlined) == 0) return;
    _outlineProgram.Use();
    SetMatrix(_outlineProgram.viewProjection, view.viewProjection);
    glUniform3fv(_outlineProgram.forward, 1, &view.forward.x);
    // Clip space is 2 wide, so on a target of 800 pixels one pixel is 0.0025.
    glUniform2f(_outlineProgram.pixelSize, 2.0F / target.pixels.x, 2.0F / target.pixels.y);
    glDepthMask(GL_FALSE);
    // One instance for each direction, the same count that WithFetch compiles into the shader.
    DrawBatch(_outlineProgram, Batch::Outlined, kOutlineDirections);
    glDepthMask(GL_TRUE);
}

void WorldPass::UseLight(const WorldView& view) const {
    _shadowMap.Bind(kShadowUnit);
    _litProgram.Use();
    SetMatrix(_litProgram.viewProjection, view.viewProjection);
    SetMatrix(_litProgram.sunProjection, view.sunProjection);
    glUniform3fv(_litProgram.forward, 1, &view.forward.x);
    glUniform3fv(_litProgram.sunDirection, 1, &view.sunDirection.x);
    glUniform3f(_litProgram.sun, view.lighting.sun.r, view.lighting.sun.g, view.lighting.sun.b);
    glUniform3f(_litProgram.sky, view.lighting.sky.r, view.lighting.sky.g, view.lighting.sky.b);
    glUniform1f(_litProgram.shadowTexel, view.shadowTexel);
    glUniform2fv(_litProgram.shadowBlur, 1, &view.shadowBlur.x);
}

// The program must be in use already, as the uniform goes to the current one. Vertex numbers start
// at 0 for each batch, so the first cluster tells the shader where to read. Drawing 16 triangles
// 12 times runs 48 vertices an instance and counts 192 triangles.
void WorldPass::DrawBatch(const ModelProgram& program, Batch batch, int times) {
    const int triangles = _list.Triangles(batch);
    if (triangles == 0) return;
    glUniform1i(program.firstCluster, _list.FirstCluster(batch));
    glDrawArraysInstanced(GL_TRIANGLES, 0, 3 * triangles, times);
    _stats.Count(triangles * times);
}

// Draws into whatever framebuffer is bound, so it relies on the view having just been drawn there.
// A missing, inactive or weightless vignette changes no state.
void WorldPass::DrawVignette(const Camera& camera) {
    const Vignette* vignette = camera.Self().Find<Vignette>();
    if (!vignette || !vignette->IsLive() || vignette->Weight() <= 0) return;
    const Color color = vignette->GetColor();
    glBindVertexArray(_noAttributes.Id());
    glDisable(GL_DEPTH_TEST);
    BlendPremultiplied();
    _vignetteProgram.Use();
    glUniform4f(_vignetteColor, color.r, color.g, color.b, color.a * vignette->Weight());
    // The three corners come from the shader, since no attributes are bound.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    _stats.Count(1);
}

}  // namespace brindle
