#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/FileDigests.hpp"
#include "host/native/GameFiles.hpp"

namespace brindle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The list for these files, as the build writes it.
std::string ListOf(const ContentFiles& files) {
    std::string list;
    for (const auto& [path, bytes] : files) list += fmt::format("{:08x} {}\n", FileDigest(bytes), path);
    return list;
}

TEST(FileDigest, IsTheCrcThatTheBuildWrites) {
    EXPECT_EQ(FileDigest("123456789"), 0xCBF43926U);
    EXPECT_EQ(FileDigest(""), 0U);
    // Past the eight bytes of a step, and with a tail.
    EXPECT_EQ(FileDigest("The quick brown fox jumps over the lazy dog"), 0x414FA339U);
}

/// The game reads its own files only once they match what the build wrote of them, so that a decoder never
/// sees damaged bytes.
TEST(GameFiles, AnyDamageToAShippedFileOrToTheListIsNamed) {
    const ContentFiles whole = ReadGameFiles();
    const std::string list = ListOf(whole);
    ASSERT_THAT(FindDamage(whole, list), IsEmpty());

    struct Case {
        const char* what;
        std::function<void(ContentFiles&, std::string&)> damage;
        const char* named;
    };
    const Case cases[] = {
        {"a bit of the font", [](ContentFiles& files, std::string&) { files["art/font.ttf"][1000] ^= 4; },
         "art/font.ttf: changed since the build"},
        {"a sound cut short",
         [](ContentFiles& files, std::string&) { files["art/sounds/coin.ogg"].resize(264); },
         "art/sounds/coin.ogg: changed since the build"},
        {"the atlas gone", [](ContentFiles& files, std::string&) { files.erase("art/atlas.png"); },
         "art/atlas.png: missing"},
        {"a stray file", [](ContentFiles& files, std::string&) { files["scenes/Stray.json"] = "{}"; },
         "scenes/Stray.json: not made by the build"},
        {"a line of the list", [](ContentFiles&, std::string& digests) { digests[3] = 'x'; },
         "line 1 cannot be read"},
        {"the list emptied", [](ContentFiles&, std::string& digests) { digests.clear(); }, "lists no files"},
    };
    for (const Case& damaged : cases) {
        ContentFiles files = whole;
        std::string digests = list;
        damaged.damage(files, digests);
        const std::vector<std::string> damage = FindDamage(files, digests);
        EXPECT_THAT(damage, testing::Contains(HasSubstr(damaged.named))) << damaged.what;
    }
}

// A start on the web checks the files a share a frame; whatever the share, it finds what one call finds.
TEST(GameFiles, ACheckAShareAtATimeFindsWhatOneCallFinds) {
    ContentFiles whole = ReadGameFiles();
    whole[std::string(kDigestsFile)] = ListOf(whole);
    for (const std::size_t share : {std::size_t{1}, std::size_t{1000}, std::size_t{256 * 1024}}) {
        for (const bool isDamaged : {false, true}) {
            SCOPED_TRACE(fmt::format("{} bytes a share, {}", share, isDamaged ? "damaged" : "whole"));
            ContentFiles files = whole;
            if (isDamaged) files["art/atlas.png"][70'000] ^= 1;
            DigestCheck check(files);
            int shares = 1;
            for (; !check.DigestSome(share); ++shares) {
            }
            EXPECT_GT(shares, share < 1000 ? 10'000 : 2);
            if (isDamaged) {
                EXPECT_THROW(check.Finish(), DamagedFiles);
            } else {
                EXPECT_NO_THROW(check.Finish());
            }
        }
    }
}

TEST(GameFiles, ACheckTakesTheListOutAndRefusesFilesWithoutOne) {
    ContentFiles files = {{"a.json", "{}"}};
    files[std::string(kDigestsFile)] = ListOf(files);
    CheckAgainstDigests(files);
    EXPECT_THAT(files, ElementsAre(testing::Key("a.json")));
    EXPECT_THROW(CheckAgainstDigests(files), DamagedFiles);
}

}  // namespace
}  // namespace brindle
