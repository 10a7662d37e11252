/*
 * Builds models from short lines of text and checks the volumes, colours, joints and fault
 * messages that come of them. Make reads a model the way content is read and throws if the reading
 * found faults, and MeshOf turns a list of parts into a mesh. The Doll model is set up beforehand,
 * for tests that use it inside another model or hang pieces on it.
 */
#include "engine/content/ContentError.hpp"
#include "engine/content/Value.hpp"
#include "engine/scene/Library.hpp"
#include "engine/visual/Bounds.hpp"
#include "engine/visual/Mesh.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

class Models : public Stage {
protected:
    // The constructor runs before SetUp plays the stage, so the file is in place by then.
    Models() {
        files["Doll.json"] = R"({"type": "Model", "colors": {"cloth": "#0000ff"},
            "joints": {"body": [0, 1, 0], "body/armL": [-1, 2, 0], "body/armR": [1, 2, 0]},
            "parts": ["box 1 cloth @body"]})";
    }

    /// Its fields are given as in a file.
    Model& Make(const std::string& fields) {
        // The parsed nodes are kept until the test ends, because the value below is read from them
        // and a test may make several models.
        _made.push_back(ParseContent("{" + fields + "}", "Made.json"));
        Reading reading{Library::GetContent()};
        Model* model = nullptr;
        Read(Value(reading, *_made.back(), "Made"), model);
        // After a fault the model may still be null, so the faults have to be thrown before it is
        // dereferenced.
        reading.ThrowFaults();
        return *model;
    }

    Mesh MeshOf(const std::string& parts) { return Mesh::Of({&Make(R"("parts": [)" + parts + "]"), {}, {}}); }

    void SetUp() override { Play("{}"); }

private:
    std::vector<NodePtr> _made;
};

/// Negative for a shape that is inside out, and wrong for one with a hole.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    // Three vertices in a row make a triangle, and each triangle adds the signed volume of the
    // tetrahedron it forms with the origin. For a closed shape the parts outside it cancel out,
    // wherever it stands.
    for (auto vertex = mesh.solid.begin(); vertex != mesh.solid.end(); vertex += 3)
        volume += glm::dot(vertex[0].position, glm::cross(vertex[1].position, vertex[2].position)) / 6;
    return volume;
}

TEST_F(Models, EverySolidIsClosedAndFacesOutwards) {
    // The sizes give the volumes: "cyl 2 1" has radius 1 and height 1, hence pi, and a box of 2 by
    // 3 by 2 tapered to 0 is a pyramid of 12 / 3 = 4. A mirrored box counts twice. The slab and
    // the prism are L shapes of area 3 whose corners run round in opposite directions, and both
    // must still come out positive.
    const std::pair<const char*, float> volumes[] = {
        {"box 1 2 3", 6},
        {"box 2 3 2 taper 0 bevel 0", 4},
        {"box 1 mirror", 2},
        {"cyl 2 1 sides 64", kPi},
        {"cyl 2 1 sides 64 arc 90 bevel 0", kPi / 4},
        {"cone 2 3 sides 64", kPi},
        {"ball 2 sides 64", 4 * kPi / 3},
        {"dome 2 1 sides 64", 2 * kPi / 3},
        {"roof 1 2 3", 3},
        {"wedge 1 2 3", 3},
        {"lathe 2 0 2 1 sides 64", kPi},
        {"ring 2.1 .1 sides 64", 0.02F * kPi},
        {"bar .1 0 0 0 0 9 0", 0.09F},
        {"slab 1 0 0 0 2 1 2 1 1 2 1 2 0", 3},
        {"prism 2 0 0 2 0 2 1 1 1 1 2 0 2", 6},
    };
    // Standing away from the origin makes a missing face change the sum. The 4 percent allows for
    // round shapes being made of flat sides.
    for (const auto& [line, volume] : volumes)
        EXPECT_NEAR(VolumeOf(MeshOf(fmt::format(R"("{} red at 3 4 5")", line))), volume, volume * 0.04F)
            << line;
}

TEST_F(Models, FlatShapesFaceUpLieInOrderAndCastNothing) {
    const Mesh mesh = MeshOf(R"("plane 4 red round 1", "disc 2 red mirror", "patch 0 0 0 1 1 0 red",
        "path .5 0 0 0 3 3 3 red round 1")");
    EXPECT_THAT(mesh.shadow, testing::IsEmpty());
    for (const MeshVertex& vertex : mesh.solid) ASSERT_GT(vertex.normal.y, 0.99F);
    const auto isLower = [](const MeshVertex& a, const MeshVertex& b) { return a.position.y < b.position.y; };
    // Later shapes lie a little higher than earlier ones, so that flat shapes on the same ground
    // do not share a height.
    EXPECT_TRUE(std::is_sorted(mesh.solid.begin(), mesh.solid.end(), isLower));
    // Equal heights would pass as sorted too, so the last vertex must be truly higher than the
    // first.
    EXPECT_TRUE(isLower(mesh.solid.front(), mesh.solid.back()));
}

TEST_F(Models, GroupsPlaceAndCopyTheirMembers) {
    Bounds bounds;
    // Three unit boxes in a row span x -0.5 to 0.5, y 0 to 1 and z -0.5 to 2.5. Scaled by 2 and
    // turned by 90 degrees, the row runs along x from -1 to 5, and the shift of 10 puts z between
    // 9 and 11.
    MeshOf(R"(["group at 0 0 10 yaw 90 scale 2", "box 1 red on 0 0 0 repeat 3 0 0 1"])")
        .ForEachSeen([&](const MeshVertex& vertex) { bounds.Include(vertex.position); });
    EXPECT_LT(glm::distance(bounds.min, Vec3(-1, 0, 9)), 1e-3F);
    EXPECT_LT(glm::distance(bounds.max, Vec3(5, 2, 11)), 1e-3F);
}

TEST_F(Models, TheNearestRecolouringWins) {
    Model& doll = Library::Load<Model>("Doll");
    const auto colorOf = [&](const std::string& piece, const Recoloring& colors) {
        // The doll's own blue box is in the mesh as well. The piece is added after it, so the last
        // vertex belongs to the piece.
        return Mesh::Of({&doll, {{"piece", &Make(piece)}}, colors}).solid.back().color;
    };
    const Color red{1, 0, 0};
    const Color green{0, 1, 0};
    const Color blue{0, 0, 1};
    const std::string own = R"("colors": {"cloth": "#ff0000"}, "parts": ["use Doll"])";
    EXPECT_EQ(colorOf(R"("parts": ["use Doll"])", {}), blue);
    EXPECT_EQ(colorOf(own, {}), red);
    EXPECT_EQ(colorOf(own, {{"cloth", green}}), green);
    // Here the doll's cloth takes the colour called wood, so a recolouring of cloth from outside
    // no longer reaches it.
    EXPECT_EQ(colorOf(R"("parts": ["use Doll cloth=wood"])", {{"cloth", red}, {"wood", green}}), green);
}

TEST_F(Models, AMirroredPieceHangsOnBothArmsWhichFollowTheBody) {
    Model& doll = Library::Load<Model>("Doll");
    Mesh gloves;
    gloves.Add(Make(R"("parts": ["box .2 red at -2 2 0 mirror @armL"])"), doll, {});
    const int right = doll.FindJoint("armR");
    // A vertex holds the joint's index plus one, which is why three joints need four matrices
    // below. The mirrored copy has changed sides in its joint as well as in its place.
    EXPECT_EQ(gloves.solid.front().joint, doll.FindJoint("armL") + 1);
    EXPECT_EQ(gloves.solid.back().joint, right + 1);

    std::array<Pose, 3> poses;
    poses.at(doll.FindJoint("body")).position = {0, 0, 5};
    poses.at(right).rotation = FromEuler({0, 0, 90});
    std::array<Mat4, 4> matrices{};
    PlaceJoints(doll, poses, Mat4(1), matrices);
    // The point lies 1 to the right of the right arm's joint at (1, 2, 0). Turning by 90 degrees
    // about z brings it 1 above the joint, to (1, 3, 0), and the body's move then adds 5 to z.
    EXPECT_LT(glm::distance(matrices.at(right + 1) * Vec4(2, 2, 0, 1), Vec4(1, 3, 5, 1)), 1e-4F);
}

TEST_F(Models, AFaultSaysWhatWasExpected) {
    // Each line of content is paired with the part of the message that must name what was
    // expected; the rest of the wording is left free.
    const std::pair<const char*, const char*> faults[] = {
        {R"("parts": ["cube 1 red"])", "opens with a shape"},
        {R"("parts": ["box 1"])", "a colour"},
        {R"("parts": ["box 1 rde"])", R"("rde" to be a colour)"},
        {R"("parts": ["box 1 red at 1 2"])", R"(numbers after "at")"},
        {R"("parts": ["use Nothing"])", "another model"},
        {R"("parts": [["box 1 red", "box 1 red"]])", R"(open with "group")"},
        {R"("joints": {"body/arm": 0})", "an earlier joint"},
        {R"("joints": {"body": 0}, "parts": ["box 1 red @head"])", "every joint"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Make(fault.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace brindle
