/*
 * Reads a portrait's look, pose and framing.
 */
#include "engine/visual/Portrait.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void Portrait::Describe(Fields& fields) {
    Picture::Describe(fields);
    look.Describe(fields);
    fields.Expect(fields.Has("model"), "model", "a model");
    fields.Optional("rotation", rotation);
    fields.Optional("pose", pose);
    // The look has to be read before this, as the joints are looked up in its model; without a
    // model they go unchecked.
    for (const auto& turn : pose) {
        fields.Expect(!look.model || look.model->FindJoint(turn.first) >= 0, "pose", "joints of the model");
    }
    fields.Optional("zoom", zoom);
    fields.Optional("focus", focus);
    fields.Optional("outline", outline);
}

}  // namespace brindle
