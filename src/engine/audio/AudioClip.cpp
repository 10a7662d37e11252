/*
 * Turns a sound's name in content into a clip: "door" is looked up as art/sounds/door.ogg. When
 * there is no such file, `Expect` is told so and the clip keeps its former value.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/content/Content.hpp"
#include "engine/content/Value.hpp"

namespace brindle {

void Read(const Value& value, AudioClip& clip) {
    const std::string* file = value.GetReading().content.FindFile("art/sounds/" + value.Text() + ".ogg");
    if (value.Expect(file != nullptr, "the name of a baked sound")) clip = {value.Text(), *file};
}

}  // namespace brindle
