/*
 * Fills a strip with randomly drawn pictures, no two neighbours alike, and then slides the whole
 * strip sideways in one tween.
 */
#include "game/progression/map/NextLevelSplash.hpp"

#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr int kStripPages = 5;
constexpr float kStripEndX = -1000;
constexpr float kStripSeconds = 8;

}  // namespace

void NextLevelSplash::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("bg", bg);
    fields.Required("pages", pages);
    fields.Expect(pages.size() >= 2, "pages", "two or more, so that none follows itself");
}

void NextLevelSplash::Start() {
    int previous = -1;
    for (int placed = 0; placed < kStripPages;) {
        const int page = Random::Range(0, static_cast<int>(pages.size()));
        // A draw equal to the last one is thrown away without counting. The start value -1 matches
        // no page, so the first draw stands; with a single page the loop would never end.
        if (std::exchange(previous, page) == page) continue;
        bg.Instantiate(content.Get()).SetSprite(pages[page]);
        ++placed;
    }
    ContentMove();
}

void NextLevelSplash::ContentMove() const {
    Tween::X(*content, kStripEndX, kStripSeconds);
}

}  // namespace brindle
