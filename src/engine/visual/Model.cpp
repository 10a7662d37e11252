/*
 * Reads models and looks from their data. Model::Describe takes the colours before the parts,
 * whose paints are looked up in them, and checks the parts' joint names once both lists are
 * filled.
 */
#include "engine/visual/Model.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

int IndexOfJoint(std::span<const Joint> joints, std::string_view name) {
    const auto found =
        std::find_if(joints.begin(), joints.end(), [&](const Joint& joint) { return joint.name == name; });
    return found == joints.end() ? -1 : static_cast<int>(found - joints.begin());
}

// Goes down into the members of groups, but not into a used model.
bool HangsOnOwnJoints(const Model& model, const std::vector<ModelPart>& parts) {
    return std::all_of(parts.begin(), parts.end(), [&](const ModelPart& part) {
        return (part.joint.empty() || model.FindJoint(part.joint) >= 0) &&
               HangsOnOwnJoints(model, part.members);
    });
}

}  // namespace

void Read(const Value& value, Model::Skeleton& skeleton) {
    if (!value.Expect(value.IsRecord() && value.Count() <= Model::kMostJoints,
                      "a record of 31 joints at most"))
        return;
    for (std::size_t index = 0; index < value.Count(); ++index) {
        // The key "body/arm/hand" makes a joint "hand" whose parent is "arm". Without a slash,
        // rfind gives npos, and adding 1 wraps to 0, so the whole key is the name.
        const std::string_view path = value.Node().items[index].key;
        Joint joint{std::string(path.substr(path.rfind('/') + 1))};
        if (joint.name != path) {
            const std::string_view above = path.substr(0, path.rfind('/'));
            // Searches only the joints read so far, which gives the list the order that
            // PlaceJoints needs.
            joint.parent = IndexOfJoint(skeleton.list, above.substr(above.rfind('/') + 1));
            if (joint.parent < 0) value[index].Report("expected its parent to be an earlier joint");
        }
        Read(value[index], joint.pivot);
        skeleton.list.push_back(joint);
    }
}

void Model::Describe(Fields& fields) {
    fields.Optional("joints", joints);
    fields.Optional("colors", colors);
    PartList list{colors, parts};
    fields.Optional("parts", list);
    // A piece has no joints of its own: its parts name those of whoever wears it.
    fields.Expect(joints.list.empty() || HangsOnOwnJoints(*this, parts), "joints",
                  "every joint that the parts name");
    // Set last, so that a "use" that leads back here is refused. A model that contained itself
    // would send MeshBuilder round without end.
    _isComplete = true;
}

int Model::FindJoint(std::string_view name) const {
    return IndexOfJoint(joints.list, name);
}

void ModelLook::Describe(Fields& fields) {
    fields.Optional("model", model);
    fields.Optional("pieces", pieces);
    fields.Optional("colors", colors);
}

}  // namespace brindle
