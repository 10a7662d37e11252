/*
 * Checks how text is fitted into its box, how rich text tags turn into styled letters, and which
 * texts count as visible. The tests play a small canvas given as content, then ask the label, the
 * tag parser or the interface what came of it.
 */
#include "engine/ui/Text.hpp"
#include "tests/support/Interfaces.hpp"

namespace brindle {
namespace {

using Texts = Interfaces;

TEST_F(Texts, ShrinkOrWrapButNeverSpill) {
    PlayCanvas(R"("/Label": {"Rect": {"size": [300, 130]}, "Text": {"size": 50, "minSize": 40}})");
    auto& label = The<Text>();
    const struct {
        const char* text;
        float leastSize;
        float mostSize;
        bool wraps;
    } cases[] = {
        {"Short", 50, 50, false},
        {"A little longer", 40, 49, false},
        {"Two lines of whole words", 45, 50, true},
        {"Unbreakablewordofgreatlength", 10, 30, false},
        {"So many words that even wrapping them at the smallest size cannot hold them all", 10, 35, true},
    };
    for (const auto& [text, leastSize, mostSize, wraps] : cases) {
        SCOPED_TRACE(text);
        label.SetText(text);
        const Vec2 ink = label.InkBox().Size();
        // The tenth of a unit allows for rounding; the box itself is 300 by 130.
        EXPECT_TRUE(ink.x <= 300.1F && ink.y <= 130.1F);
        EXPECT_GE(label.ShownFontSize(), leastSize);
        EXPECT_LE(label.ShownFontSize(), mostSize);
        // Ink taller than two font sizes means more than one line. At size 50, a wrapped text has
        // to reach above 100, which a single line does not.
        EXPECT_EQ(ink.y > 2 * label.ShownFontSize(), wraps);
    }
}

TEST_F(Texts, TagsStyleWhatTheyEnclose) {
    PlayCanvas(R"("/Label": {"Text": {}})");
    std::vector<Letter> letters;
    const std::array sprites{Sprite::Find("gem")};
    ParseRichText(
        "a<color=#ff0000><size=50%>b<color=buy><b>c</b></color=buy>d</size></color></b>é<sprite=0><sprite=9>",
        40, sprites, letters);
    // The letters are a, b, c, d, é and one sprite. The stray closing tag adds nothing, and
    // neither does sprite 9, since the list holds a single sprite.
    ASSERT_EQ(letters.size(), 6U);
    EXPECT_EQ(letters[1].color, Color::Parse("#ff0000"));
    EXPECT_EQ(letters[1].size, 20);
    EXPECT_EQ(letters[2].color, Color::Parse("#6fcf3f"));
    EXPECT_TRUE(letters[2].isBold);
    EXPECT_EQ(letters[3].color, letters[1].color);
    EXPECT_EQ(letters[4].code, U'é');
    EXPECT_TRUE(!letters[4].color && !letters[4].isBold && letters[4].size == 40);
    EXPECT_EQ(letters[5].sprite, sprites[0]);
    EXPECT_EQ(StripTags("1 < 2 <b>and</b> <3> <> <"), "1 < 2 and <3> <> <");
}

TEST_F(Texts, OnlyWhatShowsIsListedOrPainted) {
    PlayCanvas(R"(
        "/Shown": {"Text": {"text": "<b>A</b>", "color": "ink"}},
        "/Faded": {"CanvasGroup": {"alpha": 0}, "/Lifted": {"Canvas": {"sortOrder": 5}, "Text": {"text": "B"}}},
        "/Off": {"active": false, "Text": {"text": "C"}},
        "/Flat": {"scale": 0, "Text": {"text": "D"}})");
    // B stays unpainted although its own canvas lifts it out of order: the alpha of the group
    // above still counts. C is inactive and D is scaled to nothing.
    EXPECT_EQ(Painted().Count(), 1U);
    At("Off").SetActive(true);
    // C is active now but far off the screen, so it must still be missing from the list.
    At("Off").Get<Rect>().SetAnchoredY(5000);
    EXPECT_THAT(Interface::VisibleTexts(),
                testing::ElementsAre(testing::Field(&Interface::VisibleText::text, "A")));
}

}  // namespace
}  // namespace brindle
