#pragma once

#include "engine/ui/Interface.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/Rect.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {

MATCHER_P4(IsBox, x, y, width, height, "") {
    const Vec2 size = arg.Size();
    *result_listener << "at " << arg.min.x << ", " << arg.min.y << " and " << size.x << " by " << size.y;
    return glm::distance(Vec4(arg.min, size), Vec4(x, y, width, height)) < 0.1F;
}

/// A stage for tests of the canvas itself, on a screen of 1080 by 2340 units.
class Interfaces : public Stage {
protected:
    ~Interfaces() override { Screen::SetPixels(_pixels); }

    /// Plays a canvas with these children.
    void PlayCanvas(const std::string& children) { Play(R"({"/Screen": {"Canvas": {}, )" + children + "}}"); }

    /// Matches the path of an element that is there on the screen.
    static auto Covers(float x, float y, float width, float height) {
        const auto screenBox = [](const char* path) { return At(path).Get<Rect>().ScreenBox(); };
        return testing::ResultOf(screenBox, IsBox(x, y, width, height));
    }

    static QuadList Painted() {
        QuadList quads;
        Interface::Paint(quads);
        return quads;
    }

    static Box2 PaintedBounds() {
        const QuadList quads = Painted();
        Box2 bounds{QuadList::kNoClip.max, QuadList::kNoClip.min};
        for (const QuadVertex& vertex : quads.Vertices()) {
            bounds = {glm::min(bounds.min, Vec2(vertex.position)),
                      glm::max(bounds.max, Vec2(vertex.position))};
        }
        return bounds;
    }

private:
    glm::ivec2 _pixels = Screen::Pixels();
};

}  // namespace brindle
