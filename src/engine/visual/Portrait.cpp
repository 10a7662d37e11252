#include "engine/visual/Portrait.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr float kLeastPortraitPixels = 32;
constexpr float kMostPortraitPixels = 1024;

}  // namespace

void Portrait::Describe(Fields& fields) {
    look.Describe(fields);
    fields.Expect(fields.Has("model"), "model", "a model");
    fields.Optional("rotation", rotation);
    fields.Optional("pose", pose);
    for (const auto& turn : pose) {
        fields.Expect(!look.model || look.model->FindJoint(turn.first) >= 0, "pose", "joints of the model");
    }
    fields.Optional("size", size);
    fields.Expect(
        std::min(size.x, size.y) >= kLeastPortraitPixels && std::max(size.x, size.y) <= kMostPortraitPixels,
        "size", "from 32 to 1024 pixels a side");
    fields.Optional("zoom", zoom);
    fields.Optional("focus", focus);
    fields.Optional("outline", outline);
}

}  // namespace brindle
