#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/render/Surface.hpp"
#include "engine/ui/QuadList.hpp"

namespace brindle {

/// One texture for every picture that is being shown, so that they cost the interface no draw calls. Colours
/// are premultiplied by alpha. When it is full it starts afresh with the pictures of that frame.
class PictureAtlas {
public:
    /// Fills a target with the picture.
    using Painter = std::function<void(const Picture&, const DrawTarget&)>;

    explicit PictureAtlas(Painter painter);

    /// Paints what the quads show: a portrait unless it is there already, a camera's texture once a frame.
    /// It changes the bound framebuffer, so it comes before the screen is drawn.
    void Prepare(const QuadList& quads);

    /// Texture coordinates, `min` at the bottom left; a transparent spot for a picture that was not prepared.
    Box2 Find(const Picture& picture) const;
    const GlTexture& Texture() const { return _texture; }

private:
    struct Cell {
        glm::ivec2 corner;
        /// The `Prepare` in which it was last painted; 0 for never.
        int painted = 0;
    };

    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    bool ReserveAll(const QuadList& quads);
    std::optional<glm::ivec2> Reserve(glm::ivec2 pixels);
    void Paint(const Picture& picture, glm::ivec2 corner);
    void Clear();

    Painter _painter;
    GlTexture _texture;
    std::array<GlFramebuffer, 3> _levels;
    std::map<const Picture*, Cell> _cells;
    std::vector<Shelf> _shelves;
    /// By size; a few are kept, so that a picture painted in every frame allocates nothing.
    std::map<std::pair<int, int>, Surface> _surfaces;
    int _round = 0;
};

}  // namespace brindle
