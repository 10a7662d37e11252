/*
 * Checks saving from the encoding of a single value up to the text kept on the device. Values are
 * encoded by BrindleSave and held as text under a key by SaveSystem, which reaches storage only at
 * certain moments. Most tests preset a raw text, launch the game with its DataManager, and compare
 * what was loaded or written back. Restarting stands for a new launch, so whatever survives it
 * came from storage.
 */
#include "engine/scene/Library.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/foundation/save/DataManager.hpp"
#include "game/foundation/save/TimeIntervalHandler.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

// The members have defaults that differ from the saved values in the tests, which shows whether a
// member was read or left alone.
struct SavedCard {
    void ListSaved(SavedMembers& members) {
        members.Add("level", level);
        members.Add("kind", kind);
        members.Add("costs", costs);
        members.Add("note", note);
    }

    int level = 7;
    ResourceType kind = ResourceType::Gem;
    std::vector<BigAmount> costs;
    std::optional<std::string> note;
};

// Saves during the same pause and quit callbacks in which the game writes its storage, so its
// values are stored only if that write waits for every component.
class LateSaver final : public Component {
public:
    void OnPause(bool paused) override { BrindleSave::Save(paused, "paused"); }
    void OnQuit() override { BrindleSave::Save(true, "quit"); }
};

template <class T>
std::string Encoded(const T& value) {
    BrindleSave::Save(value, "key");
    return *SaveSystem::Load("key");
}

template <class T>
T Decoded(std::string_view text, T fallback) {
    SaveSystem::DataSave(text, "key");
    return BrindleSave::Load("key", std::move(fallback));
}

}  // namespace

class SaveTest : public Stage {
protected:
    // Each call flushes once, so calling it twice leaves the first text as the previous one on the
    // device.
    void PresetText(std::string_view saveText, int level = 0) {
        Device().Open();
        Preferences::SetText(SaveSystem::Path, saveText);
        Preferences::SetInt("Level", level);
        Preferences::Flush();
    }

    void PlaySaving() { Play(R"({"/DataManager": {"extends": "boot/DataManager"}})"); }
};

TEST_F(SaveTest, EncodesEveryTypeInItsExactForm) {
    Play("{}");
    const std::pair<std::string, const char*> cases[] = {
        {Encoded(-3), "-3"},
        {Encoded(15.0F), "15.0"},
        {Encoded(0.1F), "0.1"},
        {Encoded(1e20), "1E+20"},
        {Encoded(-INFINITY), R"("-Infinity")"},
        {Encoded("a\"\\\n\x01é"), R"("a\"\\\n\u0001é")"},
        {Encoded(DateTime::Today()), R"("2030-01-15T00:00:00+00:00")"},
        {Encoded(BigAmount(1000)), "{\n  \"Mantissa\": 1.0,\n  \"Exponent\": 3\n}"},
        {Encoded(std::vector<int>()), "[]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    const std::string card = R"({
  "level": 2,
  "kind": 6,
  "costs": [
    {
      "Mantissa": 1.5,
      "Exponent": 3
    },
    {
      "Mantissa": -9.87,
      "Exponent": 400
    }
  ],
  "note": null
})";
    EXPECT_EQ(Encoded(Decoded(card, SavedCard())), card);
    // Keys match regardless of case, unknown keys are skipped, and a member the text lacks keeps
    // its default.
    const SavedCard partial = Decoded(R"({"Kind": 4, "retired": true})", SavedCard());
    EXPECT_EQ(partial.level, 7);
    EXPECT_EQ(partial.kind, ResourceType::Star);
}

TEST_F(SaveTest, AValueThatCannotBeDecodedGivesItsDefaultWithAWarning) {
    Play("{}");
    for (const char* text : {"", "1.5", "1e10", "true", "null", "\"3\""})
        EXPECT_EQ(Decoded(text, 5), 5) << text;
    // 1e39 is too large for a float and 1e999 even for a double.
    for (const char* text : {"\"NaN\"", "1e39", "1e999"}) EXPECT_EQ(Decoded(text, 5.0F), 5) << text;
    for (const char* text : {"12", R"({"Mantissa": "NaN"})", R"({"Mantissa": 1, "Exponent": 1e19})"}) {
        EXPECT_EQ(Decoded(text, BigAmount(5)), 5) << text;
    }
    // One bad member rejects the whole object, so the valid level 1 is dropped as well.
    EXPECT_EQ(Decoded(R"({"level": 1, "kind": 99})", SavedCard()).level, 7);
    // Nesting this deep must be refused with a warning and not followed to the bottom, which could
    // exhaust the stack.
    EXPECT_TRUE(Decoded(std::string(100'000, '['), std::vector<int>()).empty());
    // One warning for each text: six integers, three floats, three amounts, the card and the
    // nested list.
    EXPECT_EQ(Logged("cannot be decoded"), 14);
}

TEST_F(SaveTest, AHandWrittenSaveKeepsItsKeysOrderAndBytes) {
    Device().Open();
    const std::string written = R"({"zebra":"[ 1,2 ]",")" + Currency("Coin").id + R"(":"broken",")" +
                                Currency("Money").id +
                                R"(":"{\n  \"Mantissa\": 1.234,\n  \"Exponent\": 3\n}","AIServerCount":"2")";
    PresetText(written + "}");
    PlaySaving();
    EXPECT_EQ(Currency("Money").Current(), 1234);
    EXPECT_EQ(Logged("cannot be decoded"), 1);

    Restart();
    std::string expected = written + ",";
    // Only the value that could not be decoded is rewritten, here as a zero amount. The odd
    // spacing and key order of the rest stay, and new keys follow at the end.
    expected.replace(expected.find("broken"), 6, R"({\n  \"Mantissa\": 0.0,\n  \"Exponent\": 0\n})");
    EXPECT_THAT(Preferences::GetText(SaveSystem::Path), testing::StartsWith(expected));
}

TEST_F(SaveTest, AnUnreadableSaveTextIsKeptAsideForThePreviousOneOrAFreshStart) {
    PresetText(R"({"cut":"sho)", 1);
    PlaySaving();
    // With no previous text to return to, the level stored beside the broken one is dropped too.
    EXPECT_FALSE(Preferences::Has("Level"));

    PresetText(R"({"kept":"4"})", 0);
    // A saved value has to be a string, so the bare 5 makes the whole text unreadable.
    PresetText(R"({"kept":5})", 1);
    PlaySaving();
    EXPECT_EQ(BrindleSave::Load("kept", 0), 4);
    // The level comes from the same earlier write as the text; mixing the two would pair a town
    // with another town's save.
    EXPECT_EQ(Preferences::GetInt("Level"), 0);
    EXPECT_EQ(Logged("kept aside"), 2);
    EXPECT_THAT(Device().Memory().setAside,
                testing::ElementsAre(testing::HasSubstr("sho"), testing::HasSubstr(":5}")));
}

TEST_F(SaveTest, WritesOnClearAndAfterEveryComponentOnPauseAndQuit) {
    types.Add<LateSaver>();
    Play(R"({"/DataManager": {"extends": "boot/DataManager"}, "/Late": {"LateSaver": {}}})");
    const MemoryStorage& device = Device().Memory();
    BrindleSave::Save(1, "stored");
    // Saving a value only changes memory, whereas Clear writes at once and takes everything
    // pending with it.
    EXPECT_EQ(device.writes, 0);
    BrindleSave::Clear("cleared", 0);
    EXPECT_THAT(device.current.value(), testing::HasSubstr("stored"));

    Device().GetApplication().SetPaused(true);
    EXPECT_THAT(device.current.value(), testing::HasSubstr("paused"));
    Device().GetApplication().SetPaused(false);
    // One write for the clear and one for the pause; resuming adds none, although LateSaver saves
    // then too.
    EXPECT_EQ(device.writes, 2);

    Restart();
    EXPECT_TRUE(BrindleSave::Load("quit", false));
}

TEST_F(SaveTest, TheDataManagerListsEverySavedAssetUnderAnIdOfItsOwn) {
    PlaySaving();
    std::map<std::string, std::string> pathsById;
    for (const std::string& file : Library::GetContent().ListFiles()) {
        for (SavableDataContainer* asset : Library::LoadAll<SavableDataContainer>(file)) {
            EXPECT_THAT(The<DataManager>().Data(), testing::Contains(asset)) << asset->Path();
            // If the id is already taken, emplace returns the earlier entry, whose path differs
            // and fails the comparison.
            EXPECT_EQ(pathsById.emplace(asset->id, asset->Path()).first->second, asset->Path());
        }
    }
    // Equal sizes rule out an asset listed twice.
    EXPECT_EQ(pathsById.size(), The<DataManager>().Data().size());
}

TEST_F(SaveTest, AnIntervalRunsAcrossLaunchesAndZones) {
    // Each call builds a new handler, so its start time can come only from the save.
    const auto hourly = [](const char* id) { return TimeIntervalHandler(id, TimeSpan::FromHours(1)); };
    PresetSave("general", "1/15/2030 11:30:00 AM");
    PresetSave("nonsense", "yesterday");
    PlaySaving();
    EXPECT_NEAR(hourly("general").GetRemainingTime().TotalSeconds(), 1800, 0.1);
    EXPECT_TRUE(hourly("nonsense").HasTimePassed());

    hourly("gift").UpdateTime();
    EXPECT_EQ(BrindleSave::Load<std::string>("gift", {}), DateTime::Now().ToIso());
    // The zone moves by five hours while one hour is being timed. Comparing local clock readings
    // would end the interval at once.
    Device().GetCalendar().SetUtcOffset(TimeSpan::FromHours(5));
    Restart(3599);
    EXPECT_FALSE(hourly("gift").HasTimePassed());
    Restart(1);
    EXPECT_TRUE(hourly("gift").HasTimePassed());
}

}  // namespace brindle
