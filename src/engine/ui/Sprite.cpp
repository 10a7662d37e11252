/*
 * Resolves sprites from content, either to entries of one shared atlas or to pictures. The atlas
 * is read from its baked document, converted to texture coordinates and linked to its pressed
 * variants; a Sprite then merely points at an entry or a picture.
 */
#include "engine/ui/Sprite.hpp"

#include "engine/content/ContentError.hpp"
#include "engine/content/Fields.hpp"
#include "engine/core/LaunchLocal.hpp"
#include "engine/scene/Library.hpp"

namespace brindle {
namespace {

constexpr std::string_view kAtlasDocument = "art/atlas";
constexpr std::string_view kPlainSprite = "white";
constexpr std::string_view kPictureInPlace = "Portrait";

/// An entry as the bake writes it.
struct BakedSprite {
    Vec4 rect{0};
    Vec4 border{0};
    float scale = 1;

    void Describe(Fields& fields) {
        fields.Required("rect", rect);
        fields.Optional("border", border);
        fields.Optional("scale", scale);
    }
};

struct Atlas {
    Atlas() {
        Reading reading{Library::GetContent()};
        const NodePtr document = reading.content.Find(kAtlasDocument);
        if (!document) throw ContentError("art/atlas.json: missing; run the art bake");
        Read(Value(reading, *document, {}), *this);
        reading.ThrowFaults();
    }

    void Describe(Fields& fields) {
        Vec2 size(1);
        std::map<std::string, BakedSprite> sprites;
        fields.Required("size", size);
        fields.Required("sprites", sprites);
        for (const auto& [name, baked] : sprites) {
            const Vec2 extent(baked.rect.z, baked.rect.w);
            // The baked rectangle is x, y, width, height with y down, so the bottom edge has the
            // larger y. In an atlas of 100 by 100, the rectangle 10, 20, 30, 40 gives min (0.1,
            // 0.6) and max (0.4, 0.2).
            const Vec2 bottomLeft(baked.rect.x, baked.rect.y + extent.y);
            const Vec2 topRight(baked.rect.x + extent.x, baked.rect.y);
            entries[name] = {name, {bottomLeft / size, topRight / size}, extent, baked.border, baked.scale};
        }
        // Needs a pass of its own, since the pressed entry may come later in the document. The
        // pointers stay good because a std::map does not move its elements when others are added.
        for (auto& [name, entry] : entries) entry.pressed = Find(name + "Down");
        // Its middle alone, so that no size or mipmap blurs its edges.
        plain = entries[std::string(kPlainSprite)];
        plain.uv = {plain.uv.Center(), plain.uv.Center()};
    }

    const AtlasEntry* Find(std::string_view name) const {
        const auto found = entries.find(name);
        return found == entries.end() ? nullptr : &found->second;
    }

    std::map<std::string, AtlasEntry, std::less<>> entries;
    AtlasEntry plain;
};

LaunchLocal<Atlas> atlas;

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    // Plain white leads to the same entry as White(), so that the two compare equal.
    return name == kPlainSprite ? White() : Sprite(atlas->Find(name));
}

Sprite Sprite::White() {
    return Sprite(&atlas->plain);
}

std::string Sprite::Name() const {
    if (_picture) return _picture->Name();
    return _entry ? _entry->name : std::string();
}

float Sprite::Aspect() const {
    if (_picture) return _picture->Aspect();
    // Width over height, so 64 by 32 gives 2; an empty sprite counts as square.
    return _entry ? _entry->size.x / _entry->size.y : 1;
}

void Read(const Value& value, Sprite& sprite) {
    // A text with a slash is left for ReadAsset, as the path of a picture.
    if (value.IsText() && value.Text().find('/') == std::string::npos) {
        sprite = Sprite::Find(value.Text());
        value.Expect(static_cast<bool>(sprite), "a sprite of the atlas (see art/README.md)");
        return;
    }
    const Asset* asset =
        value.IsRecord() ? Library::LoadInPlace(value, kPictureInPlace) : ReadAsset(value, typeid(Picture));
    // Without an asset, neither branch runs and the sprite keeps what it had.
    if (const auto* picture = dynamic_cast<const Picture*>(asset)) {
        sprite = Sprite(*picture);
    } else if (asset) {
        ReportWrongAsset(value, typeid(Picture));
    }
}

}  // namespace brindle
