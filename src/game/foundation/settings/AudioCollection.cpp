/*
 * Reads a list of clips, expects at least one, and picks one at random for each request.
 */
#include "game/foundation/settings/AudioCollection.hpp"

#include "engine/core/Random.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void AudioCollection::Describe(Fields& fields) {
    fields.Optional("clips", clips);
    fields.Expect(!clips.empty(), "clips", "at least one clip");
}

const AudioClip& AudioCollection::GetClip() const {
    return Random::Pick(clips);
}

}  // namespace brindle
