/*
 * Checks that saved preferences survive damage, a full disk and a kill, using real files in a
 * temporary folder. Values are set in memory, written by a flush and read back by opening the
 * device again, which stands for the next launch. The store falls back from its current file to a
 * previous one, and the tests spoil or remove these by hand between launches.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Preferences.hpp"
#include "host/native/FileStorage.hpp"
#include "tests/support/Stage.hpp"
#include "tests/support/TempFolder.hpp"

namespace brindle {

class FileStorageTest : public Stage {
protected:
    FileStorageTest() {
        Device().UseFolder(folder.Path());
        Device().Open();
    }
    static bool StoreLevel(int level) {
        Preferences::SetInt("Level", level);
        return Preferences::Flush();
    }

    // Gives -1 when neither file yields a level.
    int LevelAtNextLaunch() {
        Device().Open();
        return Preferences::GetInt("Level", -1);
    }

    std::string FirstLineOf(const char* name) const {
        std::string line;
        std::getline(std::ifstream(folder / name), line);
        return line;
    }

    const TempFolder folder;
};

TEST_F(FileStorageTest, KeepsWhatWasFlushedAndOnlyThat) {
    Preferences::SetFloat("tax", 1.1F);
    Preferences::SetText("name", "a\n\"b\"");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    StoreLevel(1);
    Preferences::SetInt("Level", 2);

    EXPECT_EQ(LevelAtNextLaunch(), 1);
    EXPECT_EQ(Preferences::GetFloat("tax"), 1.1F);
    EXPECT_EQ(Preferences::GetText("name"), "a\n\"b\"");
    // The name was stored as text, so asking for a number gives the fallback 7.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(FileStorageTest, SetsEveryUnreadableFileAsideAndUsesThePreviousOne) {
    StoreLevel(1);
    StoreLevel(2);
    std::ofstream(folder / "preferences.json") << "{\"Level\": 2";
    EXPECT_EQ(LevelAtNextLaunch(), 1);

    StoreLevel(3);
    std::ofstream(folder / "preferences.json") << "[]";
    // Nesting this deep would exhaust the stack of a parser that recursed once for each bracket.
    std::ofstream(folder / "preferences.previous.json") << std::string(100'000, '[');
    EXPECT_EQ(LevelAtNextLaunch(), -1);

    EXPECT_TRUE(StoreLevel(4));
    // One file from the first relaunch and two from the second, where neither could be read.
    EXPECT_EQ(Logged("kept aside"), 3);
    EXPECT_EQ(FirstLineOf("preferences.unreadable-1.json"), "{\"Level\": 2");
    EXPECT_EQ(FirstLineOf("preferences.unreadable-2.json"), "[]");
}

TEST_F(FileStorageTest, AFullDiskIsAnErrorAndLeavesTheOldFileWhole) {
    StoreLevel(1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{4, usual.rlim_max};
    // Going past the file size limit raises SIGXFSZ, which ends the process by default; with it
    // ignored, the write fails with an error instead. Both settings are put back before the
    // checks.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool isStored = StoreLevel(2);
    // Every later write tries again; one error and one word to the player say it.
    const bool isStoredLater = StoreLevel(3);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(isStored);
    EXPECT_FALSE(isStoredLater);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not saved")));
    EXPECT_THAT(Preferences::TakeTroubles(), testing::ElementsAre(SaveTrouble::NotSaved));
    EXPECT_TRUE(StoreLevel(4));
    StoreLevel(2);
    EXPECT_TRUE(Preferences::TakeTroubles().empty());
    EXPECT_EQ(LevelAtNextLaunch(), 2);
}

// A damaged current file or a missing one never costs the copy before it, and neither does what is written
// while the launch goes on from damaged values.
TEST_F(FileStorageTest, KeepsThePreviousCopyUntilAWholeSaveIsWrittenOverAWholeOne) {
    StoreLevel(1);
    StoreLevel(2);
    std::filesystem::remove(folder / "preferences.json");
    EXPECT_EQ(LevelAtNextLaunch(), 1);
    EXPECT_THAT(Preferences::TakeTroubles(), testing::ElementsAre(SaveTrouble::BackupUsed));

    // With damage noted, neither save may replace the previous copy: removing the current file,
    // which holds 4, brings back 1 and not 3.
    Preferences::NoteDamage();
    StoreLevel(3);
    StoreLevel(4);
    EXPECT_EQ(LevelAtNextLaunch(), 4);
    std::filesystem::remove(folder / "preferences.json");
    EXPECT_EQ(LevelAtNextLaunch(), 1) << "the copy from before the damage is still there";
}

TEST_F(FileStorageTest, AKillAtAnyMomentLeavesAWholeStore) {
    StoreLevel(1);
    for (int kills = 0; kills < 20; ++kills) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            while (StoreLevel(2)) continue;
            _exit(1);
        }
        // The delay grows from 0 to 5.7 milliseconds, so the kills can land at different points of
        // a write.
        usleep(kills * 300);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // A 1 is the save from before the writer, a 2 is one of its own; -1 would mean that
        // neither file could be read.
        EXPECT_THAT(LevelAtNextLaunch(), testing::AnyOf(1, 2));
    }
    EXPECT_EQ(Logged("kept aside"), 0);
}

TEST_F(FileStorageTest, RefusesASecondCopy) {
    // The fixture already has this folder open.
    EXPECT_THAT([&] { FileStorage second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy")));
}

}  // namespace brindle
