#pragma once

#include <string>
#include <string_view>

#include "engine/core/Screen.hpp"
#include "engine/visual/Picture.hpp"

namespace brindle {

/// A sprite of the baked atlas.
struct AtlasEntry {
    std::string name;
    /// Texture coordinates: `min` at the sprite's bottom left, `max` at its top right.
    Box2 uv;
    /// In the atlas's pixels, as is `border`: left, top, right, bottom; all zero unless it is sliced.
    Vec2 size{1};
    Vec4 border{0};
    /// Screen units per pixel of border.
    float scale = 1;
    const AtlasEntry* pressed = nullptr;

    bool IsSliced() const { return border != Vec4(0); }
};

/// What an image shows; a small value that is good until the application quits. In content it is the name of
/// an atlas entry, the path of a `Picture`, or a picture written in place.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const Picture& picture) : _picture(&picture) {}

    /// An atlas entry; empty when there is none of that name.
    static Sprite Find(std::string_view name);
    /// The entry that plain colour is drawn with.
    static Sprite White();

    explicit operator bool() const { return _entry || _picture; }
    bool operator==(const Sprite&) const = default;

    std::string Name() const;
    float Aspect() const;
    /// The entry named like this one with "Down" after it, if there is one.
    Sprite Pressed() const { return Sprite(_entry ? _entry->pressed : nullptr); }

    /// At most one of these is set.
    const AtlasEntry* Entry() const { return _entry; }
    const Picture* GetPicture() const { return _picture; }

private:
    explicit Sprite(const AtlasEntry* entry) : _entry(entry) {}

    const AtlasEntry* _entry = nullptr;
    const Picture* _picture = nullptr;
};

void Read(const Value& value, Sprite& sprite);

}  // namespace brindle
