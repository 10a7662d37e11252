/*
 * Turns a model's tree of parts into lists of triangles, and works out joint matrices for a pose.
 * Mesh::Of runs a MeshBuilder over the model and its pieces. AddParts and AddCopies call each
 * other down the tree and hand matrix, joint, shade and seed along in a Nesting, until AddShape
 * appends a shape's facets to the solid or glass list and perhaps to the shadow list. The joint
 * number left in a vertex is the slot that PlaceJoints fills.
 */
#include "engine/visual/Mesh.hpp"

#include <glm/matrix.hpp>

#include "engine/core/Random.hpp"
#include "engine/visual/Bounds.hpp"
#include "engine/visual/Shapes.hpp"

namespace brindle {
namespace {

/// Each flat line lies this far above the one before.
constexpr float kFlatLayer = 0.002F;
// A shape whose placed bounds have a smaller radius than this casts no shadow.
constexpr float kLeastCasterRadius = 0.17F;
constexpr float kLeastFacetArea = 1e-7F;
/// The cosine of the sharpest edge that smooth shading rounds off.
constexpr float kSmoothCrease = 0.45F;

/// What a part inherits from the groups and models that it is in.
struct Nesting {
    // Points into the calling AddCopies, so a Nesting must not outlive that call. The outermost
    // one has no holder, which ends the walk in Resolve.
    const Nesting* outer = nullptr;
    const ModelPart* holder = nullptr;
    Mat4 matrix{1};
    std::string_view joint{};
    bool isMirrored = false;
    bool castsShadow = true;
    float shade = 1;
    std::uint64_t seed = 0;
};

struct CopyPlace {
    Mat4 matrix{1};
    bool isMirrored = false;
};

// Copy 0 stays in place for Mirror, Repeat and Around. Scatter moves every copy, the first too, by
// up to half the amount either way.
Pose StepOf(const Copying& copying, int index, RandomStream& random) {
    const float steps = index;
    switch (copying.kind) {
        case Copying::Kind::Mirror:
            return {.scale = index == 0 ? Vec3(1) : copying.amount};
        case Copying::Kind::Repeat:
            return {copying.amount * steps};
        case Copying::Kind::Around:
            return {.rotation = FromEuler(copying.amount * steps)};
        default:
            // Braces evaluate from left to right, so x gets the first draw. Parentheses would
            // leave the order open, and one seed could then give different layouts.
            return {copying.amount * Vec3{random.Value() - 0.5F, 0, random.Value() - 0.5F}};
    }
}

// Copyings multiply: each one lays out all the places so far once per index, so a repeat of 3
// followed by a mirror gives 6. Without copyings the one identity place remains.
std::vector<CopyPlace> CopyPlaces(const ModelPart& part, RandomStream& random) {
    std::vector<CopyPlace> places(1);
    for (const Copying& copying : part.copyings) {
        const std::vector<CopyPlace> originals = std::exchange(places, {});
        for (int index = 0; index < copying.count; ++index) {
            // One step serves all the originals, so a scatter after a repeat moves each whole row
            // as one.
            const Pose step = StepOf(copying, index, random);
            for (const CopyPlace& original : originals)
                places.push_back(
                    {step.Matrix() * original.matrix, original.isMirrored != (step.scale.x < 0)});
        }
    }
    return places;
}

// Points along the facet's normal, with the area as its length. Swapping two corners turns it
// round.
Vec3 AreaOf(const Facet& facet) {
    return glm::cross(facet[1] - facet[0], facet[2] - facet[0]) / 2.0F;
}

// Sums the normals of the facets that meet at the corner, weighted by their angle there, so that
// cutting a face into more triangles does not tip the result. A facet turned more than about 63
// degrees away, the arc cosine of 0.45, is left out and the edge stays sharp.
Vec3 SmoothNormal(const std::vector<Facet>& facets, Vec3 corner, Vec3 normal) {
    Vec3 sum(0);
    for (const Facet& facet : facets) {
        for (int index = 0; index < 3; ++index) {
            if (glm::distance(facet[index], corner) > 1e-4F) continue;
            const Vec3 other = glm::normalize(AreaOf(facet));
            const float cosine = glm::dot(Direction(facet[(index + 1) % 3] - corner),
                                          Direction(facet[(index + 2) % 3] - corner));
            if (glm::dot(other, normal) > kSmoothCrease)
                sum += other * std::acos(std::clamp(cosine, -1.0F, 1.0F));
        }
    }
    return Direction(sum);
}

/// Walks one model's parts and adds their triangles to a mesh.
class MeshBuilder {
public:
    MeshBuilder(Mesh& mesh, const Model& model, const Model& wearer, const Recoloring& colors)
        : _mesh(mesh), _model(model), _wearer(wearer), _colors(colors) {}

    void AddParts(const std::vector<ModelPart>& parts, const Nesting& nesting) {
        RandomStream seeds(nesting.seed);
        // Each part uses up one draw, so inserting a part changes the random look of those after
        // it, but not of those before.
        for (const ModelPart& part : parts) AddCopies(part, nesting, RandomStream(seeds.Next() + part.seed));
    }

private:
    void AddCopies(const ModelPart& part, const Nesting& outer, RandomStream random) {
        const auto spread = [&](float most) { return random.Range(-most, most); };
        // Each copy starts again from this layer, so the copies of a flat part share one height
        // and the next flat part lies a step above them.
        const int firstLayer = _flatLines;
        std::size_t number = 0;
        for (const CopyPlace& place : CopyPlaces(part, random)) {
            _flatLines = firstLayer + (part.IsFlat() ? 1 : 0);
            const Vec3 lift = kUp * (part.IsFlat() ? _flatLines * kFlatLayer : 0);
            // The jitter's y spreads the yaw, its z both other turns, and its x the scale below.
            const Vec3 tilt{spread(part.jitter.z), spread(part.jitter.y), spread(part.jitter.z)};
            const Pose pose{part.position + lift, FromEuler(part.turn + tilt),
                            part.scale * (1 + spread(part.jitter.x))};
            // The matrices apply from right to left: the part's own pose, its copying, then its
            // surroundings. A copying therefore acts on the position too, and a mirrored part at x
            // 2 also appears at x -2.
            const Nesting copy{&outer,
                               &part,
                               outer.matrix * place.matrix * pose.Matrix(),
                               part.joint.empty() ? outer.joint : part.joint,
                               outer.isMirrored != place.isMirrored,
                               outer.castsShadow && part.castsShadow,
                               outer.shade * part.shade * (1 + spread(part.vary)),
                               random.Next()};
            if (part.shape > PartShape::Use) {
                // Copies take the paints in turn: with two paints, copies 0 and 2 get the first.
                // The list must not be empty here, as the remainder by 0 is undefined.
                AddShape(part, copy, part.paints[number++ % part.paints.size()]);
            } else {
                AddParts(part.used ? part.used->Parts() : part.members, copy);
            }
        }
    }

    void AddShape(const ModelPart& part, const Nesting& copy, const Paint& paint) {
        const bool isGlass = part.finish == Finish::Glass;
        const Bounds bounds = AddFacets(isGlass ? _mesh.glass : _mesh.solid, Detail::Full, copy, paint);
        // These bounds are measured after placement, so a small shape that is scaled up can still
        // cast a shadow.
        if (copy.castsShadow && !isGlass && !part.IsFlat() && bounds.Radius() >= kLeastCasterRadius)
            AddFacets(_mesh.shadow, Detail::Shadow, copy, paint);
    }

    Bounds AddFacets(std::vector<MeshVertex>& vertices, Detail detail, const Nesting& copy,
                     const Paint& paint) {
        const ModelPart& part = *copy.holder;
        std::vector<Facet> facets = MakeShape(part, detail, copy.seed);
        // The negated test also drops facets whose area is NaN. Those that remain are long enough
        // for the normalize calls that follow.
        std::erase_if(facets,
                      [](const Facet& facet) { return !(glm::length(AreaOf(facet)) > kLeastFacetArea); });
        Bounds own;
        for (const Facet& facet : facets) own.Include(facet);

        const Color shade{copy.shade, copy.shade, copy.shade};
        const Color bottom = Resolve(paint, &copy) * shade;
        const Color top = part.fade && own.Size().y > 0 ? Resolve(*part.fade, &copy) * shade : bottom;
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
        // Its determinant has the sign of the matrix's own, so below 0 means mirrored.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(copy.matrix)));
        const bool isInsideOut = glm::determinant(normals) < 0;
        const int joint = JointOf(copy) + 1;
        Bounds placed;
        for (const Facet& facet : facets) {
            const Vec3 facing = glm::normalize(AreaOf(facet));
            // True for a facet that points straight down in the shape, still points down once
            // placed, and lies at height 0. A standing part without a joint drops it; on a joint
            // it stays, since a pose can lift it into view.
            const bool facesGround = (normals * facing).y < 0 && facing.y < -0.999F &&
                                     std::abs((copy.matrix * Vec4(facet[0], 1)).y) < 1e-3F;
            if (facesGround && part.isStanding && joint == 0) continue;
            // Mirroring reverses the winding, and swapping the last two corners restores it.
            for (const Vec3 corner : {facet[0], facet[isInsideOut ? 2 : 1], facet[isInsideOut ? 1 : 2]}) {
                const Vec3 normal = part.isSmooth ? SmoothNormal(facets, corner, facing) : facing;
                // The fade follows height within the shape itself, before the part is turned or
                // placed.
                const float height = (corner.y - own.min.y) / std::max(own.Size().y, 1e-6F);
                vertices.push_back({copy.matrix * Vec4(corner, 1), Direction(normals * normal),
                                    Mix(bottom, top, height), joint, part.finish});
                placed.Include(vertices.back().position);
            }
        }
        return placed;
    }

    // A mirrored copy on "armL" looks for "armR" first, and stays on "armL" if the wearer has no
    // such joint.
    int JointOf(const Nesting& copy) const {
        std::string twin(copy.joint);
        if (copy.isMirrored && (twin.ends_with('L') || twin.ends_with('R')))
            twin.back() = twin.back() == 'L' ? 'R' : 'L';
        const int found = _wearer.FindJoint(twin);
        return found >= 0 ? found : _wearer.FindJoint(copy.joint);
    }

    // Starts at the part and walks outwards. Each holder may swap the paint for another, and the
    // next holder looks for the new name. The final name is then sought in the look's colours, the
    // model's and the wearer's, in that order, before the paint's own colour is used.
    Color Resolve(const Paint& written, const Nesting* nesting) const {
        const Paint* paint = &written;
        for (; nesting->holder; nesting = nesting->outer) {
            const auto repaint = nesting->holder->repaints.find(paint->name);
            if (repaint != nesting->holder->repaints.end()) paint = &repaint->second;
        }
        for (const Recoloring* colors : {&_colors, &_model.Colors(), &_wearer.Colors()}) {
            if (const auto found = colors->find(paint->name); found != colors->end()) return found->second;
        }
        return paint->color;
    }

    Mesh& _mesh;
    const Model& _model;
    const Model& _wearer;
    const Recoloring& _colors;
    int _flatLines = 0;
};

}  // namespace

void Mesh::Add(const Model& model, const Model& wearer, const Recoloring& colors) {
    MeshBuilder(*this, model, wearer, colors).AddParts(model.Parts(), {});
}

Mesh Mesh::Of(const ModelLook& look) {
    Mesh mesh;
    look.ForEachModel([&](const Model& model) { mesh.Add(model, *look.model, look.colors); });
    return mesh;
}

// Needs a pose for every joint and room for one matrix more. Slot 0 serves vertices without a
// joint and is also what a parent of -1 reads. Parents must come before their children, so that
// their matrices are ready.
void PlaceJoints(const Model& model, std::span<const Pose> poses, const Mat4& world,
                 std::span<Mat4> matrices) {
    matrices[0] = world;
    for (std::size_t index = 0; index < model.Joints().size(); ++index) {
        const Joint& joint = model.Joints()[index];
        Pose aboutPivot = poses[index];
        // Makes the pose turn and scale about the pivot instead of the origin. For a pose that
        // changes nothing, pivot - pivot gives 0 and the joint adds no movement.
        aboutPivot.position = joint.pivot + aboutPivot.Apply(-joint.pivot);
        matrices[index + 1] = matrices[joint.parent + 1] * aboutPivot.Matrix();
    }
}

}  // namespace brindle
