/*
 * Poses a model in an empty studio, measures it as the eye sees it, and hands it to the world pass
 * with a projection fitted to those measurements. The same matrices serve for measuring and
 * drawing, so the frame fits the pose that is drawn.
 */
#include "engine/render/PortraitPainter.hpp"

#include <glm/ext/matrix_clip_space.hpp>

namespace brindle {
namespace {

constexpr Color kPortraitOutline{0.169F, 0.133F, 0.188F};
/// Kept clear beyond the outline.
constexpr float kMarginPixels = 2;
/// From over the viewer's left shoulder, so that the side which is shown is the lit one.
constexpr Lighting kStudioLighting{{0.42F, -0.66F, 0.62F}};
/// The model stands clear of the ground, near which walls darken.
constexpr Vec3 kStudioPlace{0, 10, 0};

std::vector<Mat4> PoseForPortrait(const Portrait& portrait) {
    const Model& model = *portrait.look.model;
    std::vector<Pose> poses(model.Joints().size());
    for (const auto& [joint, turn] : portrait.pose) poses[model.FindJoint(joint)].rotation = FromEuler(turn);
    std::vector<Mat4> matrices(poses.size() + 1);
    PlaceJoints(model, poses, Pose{kStudioPlace, FromEuler({0, portrait.rotation.y, 0})}.Matrix(), matrices);
    return matrices;
}

// Fits the tighter axis inside the outline and margin. With 100 pixels and an outline of 2, 92 are
// left; a model 1.84 high then gets 0.02 units a pixel, so the picture spans 2 units, or 1 at zoom
// 2. The lower limits keep tiny pictures and flat models from dividing by zero.
Mat4 FramePortrait(const Portrait& portrait, const Bounds& seen) {
    const Vec2 pixels = portrait.Pixels();
    const Vec2 fit = Vec2(seen.Size()) / glm::max(pixels - 2 * (portrait.outline + kMarginPixels), 1.0F);
    const Vec2 whole = pixels * std::max({fit.x, fit.y, 1e-5F});
    const Vec2 centre = Vec2(seen.Center()) + (portrait.focus - 0.5F) * whole;
    const Vec2 half = whole / (2 * portrait.zoom);
    return glm::orthoLH_NO(centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y,
                           seen.min.z - 1, seen.max.z + 1);
}

}  // namespace

void PaintPortrait(const Portrait& portrait, WorldPass& world, const DrawTarget& target) {
    const std::vector<Mat4> matrices = PoseForPortrait(portrait);
    // Only pitch and roll turn the eye. Yaw turns the model instead, so the studio light keeps its
    // side.
    const Quat eye = FromEuler({portrait.rotation.x, 0, 0}) * FromEuler({0, 0, -portrait.rotation.z});
    Bounds subject;
    Bounds seen;
    Mesh::Of(portrait.look).ForEachSeen([&](const MeshVertex& vertex) {
        const Vec3 point = matrices[vertex.joint] * Vec4(vertex.position, 1);
        subject.Include(point);
        // Framing needs the box in the eye's space, while the view is given the subject's box in
        // the world.
        seen.Include(glm::conjugate(eye) * point);
    });
    const Mat4 viewProjection = FramePortrait(portrait, seen) * glm::mat4_cast(glm::conjugate(eye));
    world.Draw(portrait.look, matrices, {kWhite, kBlack, 0, kPortraitOutline, portrait.outline},
               WorldView::OfSubject(viewProjection, eye, kStudioLighting, subject), target);
}

}  // namespace brindle
