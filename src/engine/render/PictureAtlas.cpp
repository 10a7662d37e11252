/*
 * Packs pictures into one square texture with mipmaps. Prepare gives the pictures of a quad list
 * places on shelves, has the painter draw what is new or live into a multisampled surface, and
 * copies that into the levels. Find turns a place into texture coordinates, so a picture has to
 * pass through Prepare first. Cells are keyed by address and dropped only all together.
 */
#include "engine/render/PictureAtlas.hpp"

#include "engine/visual/Camera.hpp"

namespace brindle {
namespace {

constexpr int kAtlasPixels = 2048;
constexpr int kAtlasLevels = 3;
/// Cells are this far apart and aligned to it, so that none bleeds into another at the smallest level.
constexpr int kCellGap = 1 << (kAtlasLevels - 1);
constexpr std::size_t kMostSurfaces = 4;

glm::ivec2 Aligned(glm::ivec2 pixels) {
    return (pixels + kCellGap - 1) / kCellGap * kCellGap;
}

}  // namespace

PictureAtlas::PictureAtlas(Painter painter)
    : _painter(std::move(painter)), _texture(glm::ivec2(kAtlasPixels), GL_RGBA8, GL_LINEAR, kAtlasLevels) {
    for (int level = 0; level < kAtlasLevels; ++level) {
        glBindFramebuffer(GL_FRAMEBUFFER, _levels.at(level).Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Id(), level);
    }
    Clear();
}

void PictureAtlas::Prepare(const QuadList& quads) {
    ++_round;
    // A second failure is accepted: a picture that does not fit even after the clearing gets no
    // cell and is skipped below. Clearing also forgets what was painted, so the rest is painted
    // again.
    if (!ReserveAll(quads)) {
        Clear();
        ReserveAll(quads);
    }
    for (const QuadList::PictureUse& use : quads.Pictures()) {
        const auto found = _cells.find(use.picture);
        if (found == _cells.end()) continue;
        Cell& cell = found->second;
        const bool isLive = dynamic_cast<const RenderTexture*>(use.picture) != nullptr;
        // A live texture is painted once a round, however many quads show it; another picture only
        // if it is unpainted since it got its cell.
        if (isLive ? cell.painted == _round : cell.painted > 0) continue;
        cell.painted = _round;
        Paint(*use.picture, cell.corner);
    }
}

Box2 PictureAtlas::Find(const Picture& picture) const {
    const auto found = _cells.find(&picture);
    if (found == _cells.end()) return {};
    const Vec2 corner = found->second.corner;
    return {corner / Vec2(kAtlasPixels), (corner + Vec2(picture.Pixels())) / Vec2(kAtlasPixels)};
}

bool PictureAtlas::ReserveAll(const QuadList& quads) {
    bool allFit = true;
    for (const QuadList::PictureUse& use : quads.Pictures()) {
        if (_cells.contains(use.picture)) continue;
        // The gap is added at the right and top, as the shelves themselves start one gap in. A
        // picture of 61 by 30 takes 68 by 36.
        const std::optional<glm::ivec2> corner = Reserve(Aligned(use.picture->Pixels()) + kCellGap);
        if (corner) _cells[use.picture] = {*corner};
        allFit = allFit && corner;
    }
    return allFit;
}

std::optional<glm::ivec2> PictureAtlas::Reserve(glm::ivec2 pixels) {
    auto shelf = std::find_if(_shelves.begin(), _shelves.end(), [&](const Shelf& open) {
        // Low pieces may not waste a tall shelf: at height 36 a piece of 20 fits, but one of 16
        // does not.
        return pixels.y <= open.height && 2 * pixels.y > open.height &&
               open.next.x + pixels.x <= kAtlasPixels;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? kCellGap : _shelves.back().next.y + _shelves.back().height;
        if (top + pixels.y > kAtlasPixels) return {};
        shelf = _shelves.insert(shelf, {{kCellGap, top}, pixels.y});
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(pixels.x, 0));
}

void PictureAtlas::Paint(const Picture& picture, glm::ivec2 corner) {
    const glm::ivec2 pixels = picture.Pixels();
    const std::pair size(pixels.x, pixels.y);
    if (_surfaces.size() == kMostSurfaces && !_surfaces.contains(size)) _surfaces.clear();
    const Surface& surface = _surfaces.try_emplace(size, pixels).first->second;
    _painter(picture, surface.Target());
    surface.Resolve();

    // Each level is copied from the one before, and only where the picture is.
    glm::ivec4 from(0, 0, pixels);
    for (int level = 0; level < kAtlasLevels; ++level) {
        // Beyond level 0 the size is rounded up, so that shifting leaves no remainder: a width of
        // 61 at corner 4 covers texels 4 to 65, then 2 to 34, then 1 to 17.
        const glm::ivec4 to = glm::ivec4(corner, corner + (level == 0 ? pixels : Aligned(pixels))) >> level;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _levels.at(level).Id());
        glBlitFramebuffer(from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _levels.at(level).Id());
        from = to;
    }
}

void PictureAtlas::Clear() {
    _cells.clear();
    _shelves.clear();
    glClearColor(0, 0, 0, 0);
    for (const GlFramebuffer& level : _levels) {
        glBindFramebuffer(GL_FRAMEBUFFER, level.Id());
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

}  // namespace brindle
