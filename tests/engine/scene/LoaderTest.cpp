/*
 * Feeds JSON scenes, templates and assets to the loader and checks the objects it builds or the
 * faults it reports. The types declared here have fields of several kinds: numbers, enumerations,
 * object references, assets, templates and events. The fixture registers them before a scene is
 * played and supplies one template and one file of recipes, which tests refer to by path. Faulty
 * content is checked both by playing it and by the content check, which returns its findings as a
 * list.
 */
#include "engine/content/ContentError.hpp"
#include "engine/scene/ContentCheck.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/Template.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Content spells these names out, and the message for a wrong one lists them in this order.
enum class Flavour { Plain, Spicy };

struct Recipe : Asset {
    void Describe(Fields& fields) override {
        fields.Required("minutes", minutes);
        fields.Optional("flavour", flavour);
        fields.Optional("servedWith", servedWith);
    }

    int minutes = 0;
    Flavour flavour = Flavour::Plain;
    // Points at a shared asset that the recipe does not own, which lets two recipes refer to each
    // other.
    Recipe* servedWith = nullptr;
};

struct Larder {
    int eggs = 12;
};

struct Cook : Component {
    void Describe(Fields& fields) override {
        fields.Optional("speed", speed);
        fields.Optional("stove", stove);
        fields.Optional("recipe", recipe);
        fields.Optional("apprentice", apprentice);
        fields.Optional("onBell", onBell);
    }
    // Lets content call the method by this name, with a number as its argument.
    void Expose(Operations& operations) override { operations.Add("SetSpeed", this, &Cook::SetSpeed); }
    void SetSpeed(float value) { speed = value; }

    float speed = 1;
    // Given in content as a name. An object below the cook is preferred to one of the same name
    // elsewhere, and two matches below it are a fault.
    Ref<Object> stove;
    Recipe* recipe = nullptr;
    // The template must contain a Cook, or the content is at fault.
    TemplateOf<Cook> apprentice;
    Event<> onBell;
};

struct Baker : Component {
    // Runs before OnCreate with the Larder from the container. OnCreate copies the number, so a
    // reversed order would leave eggsAtCreation at 0.
    void Construct(Larder& larder) { eggsAtHand = larder.eggs; }
    void OnCreate() override { eggsAtCreation = eggsAtHand; }

    int eggsAtHand = 0;
    int eggsAtCreation = 0;
};

struct KitchenInstaller : Installer {
    void InstallBindings(Container& container) override { container.Create<Larder>(); }
};

class Loader : public Stage {
protected:
    Loader() {
        types.Add<Recipe>();
        types.Add<Cook>();
        types.Add<Baker>();
        types.Add<KitchenInstaller>();
        files["kitchen/Booth.json"] = R"({"Cook": {"speed": 2, "stove": "Stove"},
                                          "/Back": {"/Stove": {"scale": 2}, "/Bin": {}}})";
        // The fields under "each" are defaults for every entry: Soup gets its 5 minutes from
        // there, while Bread overrides them with 40. The two recipes name each other and so form a
        // cycle.
        files["recipes.json"] = R"({"each": {"type": "Recipe", "minutes": 5}, "entries": {
            "Soup": {"servedWith": "recipes/Bread"},
            "Bread": {"minutes": 40, "flavour": "Spicy", "servedWith": "recipes/Soup"}}})";
    }
};

TEST_F(Loader, TemplatesAreExtendedOverriddenAndStamped) {
    // The override of Stove is merged with the template, so its scale of 2 stays, and null removes
    // Bin. Of the copies, one is given as a place and the other as further overrides. The Stove at
    // the root is a decoy for the reference.
    Play(R"({"/Stove": {},
             "/Booth": {"extends": "kitchen/Booth", "/Back/Stove": {"position": [0, 0, 1]}, "/Back/Bin": null,
                        "copies": [[10, 0, 0, 90], {"Cook": {"speed": 3}}]}})");
    const Cook& first = At("Booth1").Get<Cook>();
    const Cook& second = At("Booth2").Get<Cook>();
    EXPECT_EQ(first.speed, 2);
    EXPECT_EQ(second.speed, 3);
    EXPECT_EQ(second.stove->Path(), "Test/Booth2/Back/Stove");
    // The booth stands at x = 10, turned by 90 degrees, which carries the stove's offset (0, 0, 1)
    // over to (1, 0, 0): 11 in all.
    EXPECT_NEAR(glm::distance(first.stove->Position(), Vec3(11, 0, 0)), 0, 1e-5);
    EXPECT_EQ(first.stove->LocalScale(), Vec3(2));
    EXPECT_EQ(At("Booth1").FindChild("Back/Bin"), nullptr);
}

TEST_F(Loader, AssetsAreSharedMayFormACycleAndStartAfreshAtEachLaunch) {
    const std::string scene = R"({"Cook": {"recipe": "recipes/Soup"}})";
    Play(scene);
    Recipe* soup = The<Cook>().recipe;
    EXPECT_THAT(Library::LoadAll<Recipe>("recipes"), ElementsAre(soup, soup->servedWith));
    EXPECT_EQ(soup->servedWith->servedWith, soup);
    EXPECT_EQ(soup->servedWith->flavour, Flavour::Spicy);

    // Written into the shared asset itself; the next launch must read 5 from the file again.
    soup->minutes = 0;
    Play(scene);
    EXPECT_EQ(The<Cook>().recipe->minutes, 5);
}

TEST_F(Loader, CallsAreWiredAndLaterScenesAreInjectedFromTheFirst) {
    files["scenes/Bakery.json"] = R"({"Baker": {}})";
    // "Lamp.Deactivate" names an object and its operation. "SetSpeed" names no object and reaches
    // the Cook that holds the event.
    Play(R"({"KitchenInstaller": {}, "/Lamp": {},
             "Cook": {"onBell": ["Lamp.Deactivate", {"call": "SetSpeed", "with": 7}]}})");
    The<Cook>().onBell.Raise();
    EXPECT_FALSE(At("Lamp").IsActive());
    EXPECT_EQ(The<Cook>().speed, 7);

    // Bakery has no installer of its own, so its Larder must come from the first scene's
    // container.
    Scenes::Load("Bakery");
    RunFrames();
    EXPECT_EQ(The<Baker>().eggsAtCreation, 12);
}

TEST_F(Loader, EveryFaultIsReportedAtOnceWithItsFileAndPath) {
    // Kept as a callable because ThrowsMessage makes the call itself. One exception has to carry
    // all the faults, so loading must go on after the first. The inline recipe alone has two: no
    // minutes and an unknown flavour.
    const auto play = [this] {
        Play(R"({"/A": {"Cook": {"speed": "fast", "sped": 1, "recipe": {"flavour": "Sweet"}}},
                 "/B": {"extends": "kitchen/Booth", "/Back/Stove": null, "Chef": {}},
                 "/C": {"Cook": {"stove": "Pot", "onBell": "Dance"}, "/Left": {"/Pot": {}}, "/Right": {"/Pot": {}}}})");
    };
    // The missing stove is blamed on Booth.json, where the name is written, though the path is
    // that of the object in the scene.
    EXPECT_THAT(
        play, ThrowsMessage<ContentError>(
                  AllOf(HasSubstr(R"(scenes/Test.json: Test/A:Cook.speed: expected a number, found "fast")"),
                        HasSubstr("Cook.sped: unknown field"), HasSubstr(R"(expected a field "minutes")"),
                        HasSubstr("Cook.recipe.flavour: expected one of Plain, Spicy"),
                        HasSubstr("kitchen/Booth.json: Test/B:Cook.stove: expected the name of an object"),
                        HasSubstr("Test/B:Chef: unknown component"),
                        HasSubstr("found Test/C/Left/Pot and Test/C/Right/Pot"),
                        HasSubstr("Cook.onBell: expected an operation"))));
}

TEST_F(Loader, TheCheckReachesTemplatesThatOnlyPlayWouldBuild) {
    files["kitchen/Loop.json"] = R"({"extends": "kitchen/Loop"})";
    files["kitchen/Torn.json"] = R"({"Cook": )";
    files["scenes/Test.json"] = R"({"/A": {"Cook": {"apprentice": {"Cook": {"speed": true}}}},
                                    "/B": {"Cook": {"apprentice": {"Baker": {}}}}})";
    // The scene is not played, and no apprentice is instantiated, so these faults must be found by
    // the check itself.
    Device().Open();
    // ElementsAre asks for exactly these four in this order, so the fixture's own template and
    // recipes must bring no finding.
    EXPECT_THAT(
        ContentCheck::Run(),
        ElementsAre(HasSubstr("kitchen/Loop: extends itself"), HasSubstr("kitchen/Torn.json: parse error"),
                    HasSubstr("speed: expected a number"), HasSubstr("expected a template with Cook")));
}

TEST_F(Loader, AnObjectKeepsItsPlaceInTheWorldWhenItChangesParent) {
    Play(R"({"/Cart": {"place": [5, 1, 0, 90, 2], "active": false}, "/Crate": {"place": [1, 2, 3, 30]}})");
    Object& crate = At("Crate");
    // The crate's world pose must stay as it was, so its local pose has to cancel that of the
    // cart. Its activity does follow the new parent.
    crate.SetParent(&At("Cart"));
    EXPECT_NEAR(glm::distance(crate.Position(), Vec3(1, 2, 3)), 0, 1e-5);
    EXPECT_NEAR(ToEuler(crate.Rotation()).y, 30, 1e-3);
    EXPECT_EQ(crate.WorldPose().scale, Vec3(1));
    EXPECT_FALSE(crate.IsActive());
    // The crate is already below the cart, so this would close a loop.
    EXPECT_THROW(At("Cart").SetParent(&crate), std::logic_error);
}

}  // namespace
}  // namespace brindle
