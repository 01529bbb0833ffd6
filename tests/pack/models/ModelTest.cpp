/*
 * Packs short model sources and inspects the meshes, objects and icons that come out. Shapes are
 * checked by their volume, templates by where their parts land and what they carry, and mistakes
 * by the file and line in the message. Most tests go through Pack and Spawn of the shared fixture,
 * so they see objects as the game loads them.
 */
#include <numbers>

#include "engine/physics/Collider.h"
#include "pack/models/ModelIcons.h"
#include "pack/models/ModelSources.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Models = ModelSources;

/// Negative for a solid that is inside out, and far off for one with a hole.
float VolumeOf(const Mesh& mesh) {
    // For a closed solid the reference point makes no difference. It lies off the planes of the
    // faces so that a missing face shows: at the origin, the base of a box standing on the ground
    // would add nothing. From here a box 1 2 3 without its base gives 11 instead of 6.
    constexpr Vec3 kOutside{7, -5, 3};
    float volume = 0;
    for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
        const auto corner = [&](int offset) { return mesh.Vertices()[mesh.Indices()[first + offset]]; };
        const Vec3 area = glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
        // The stored normal must point to the same side as the order of the corners does.
        EXPECT_GT(glm::dot(area, corner(0).Normal), 0);
        // Adds the signed volume of the tetrahedron between the triangle and the reference point.
        volume += glm::dot(corner(0).Position - kOutside, area) / 6;
    }
    return volume;
}

TEST_F(Models, EveryShapeIsClosedAndFacesOutward) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // Scaling by -1 and mirroring both turn a solid inside out unless the order of corners is
    // corrected; that row has 2 x 3 boxes of volume 2, hence 12. The slab's outline runs one way
    // round and the plate's the other, and both must face outward.
    const std::pair<const char*, float> kVolumes[] = {
        {"box 1 2 3", 6},
        {"box 1 2 3 bevel .05", 5.97f},
        {"box 2 3 2 taper 0", 4},
        {"box 1 1 1 scale -1 2 1 at 3 0 0 mirror row 3 0 3 0", 12},
        {"cylinder 1 2 sides 48", 2 * kPi},
        {"cylinder 1 2 sides 48 arc 90", kPi / 2},
        {"cone 1 3 sides 48", kPi},
        {"sphere 1 sides 48 smooth", 4 * kPi / 3},
        {"dome 1 sides 48", 2 * kPi / 3},
        {"lathe 1 0, 1 1, 2 1, 2 0, 1 0 sides 48", 3 * kPi},
        {"slab 2 0 0, 3 0, 3 3, 2 3, 2 1, 1 1, 1 3, 0 3", 14},
        {"plate 1 0 0, 0 2, 1 2, 1 1, 2 1, 2 0", 3},
        {"tube 0 0 0 1, 2 0 0 1, 4 0 0 1 sides 48", 4 * kPi},
    };
    for (const auto& [shape, volume] : kVolumes) {
        Pack(fmt::format("model Toy in toys\n  {}", shape));
        // One percent leaves room for flat sides: a circle of 48 sides has about 0.3 percent less
        // area than a round one.
        EXPECT_NEAR(VolumeOf(MeshOf(Spawn("Toy"))), volume, volume / 100) << shape;
    }
}

TEST_F(Models, ATemplateKeepsItsPlacesColoursAndComponents) {
    // The part and the palette come after the model that uses them, so their order in the source
    // must not matter. The comma carries the use over to the next line.
    Pack(R"(
model Gate in toys
  layer Barrier
  tag House
  component BoxCollider {"Size": [2, 3, 2]}  // As tall as the post.
  use post swap oak #336699 turn 0 90 0,
    at 1 0 0
  object Flag at 0 3 0
    shadowless
    box 1 1 1 side_dark

part post
  box 1 3 1 oak at 0 0 2
palette
  oak #FF0000
)");
    const GameObject& gate = Spawn("Gate");
    EXPECT_EQ(gate.Layer(), NameToLayer("Barrier"));
    EXPECT_EQ(gate.Tag, "House");
    EXPECT_EQ(gate.GetComponent<BoxCollider>().Size, Vec3(2, 3, 2));
    // The post stands 2 along z in its part. The quarter turn takes that to 2 along x, and the
    // move by 1 follows, which makes 3. Moving first would end elsewhere.
    EXPECT_THAT(CentreOf(gate), IsAbout(3, 1.5, 0));
    // The swapped colour and not the palette's red: 33, 66 and 99 in hex are 0.2, 0.4 and 0.6 of
    // 255.
    EXPECT_THAT(Vec3(MeshOf(gate).Vertices()[0].Color), IsAbout(0.2, 0.4, 0.6));

    const GameObject& flag = *gate.FindChild("Flag");
    EXPECT_EQ(flag.Position(), Vec3(0, 3, 0));
    EXPECT_FALSE(flag.GetComponent<MeshRenderer>().CastsShadows);
    EXPECT_EQ(MeshOf(flag).Vertices()[0].Side, Vec2(0, 1));
}

TEST_F(Models, AGlbFileIsTakenAsItIsUnlessItIsDamaged) {
    Pack("model Toy in toys\n  box 1 2 3 at 4 0 0");
    // Takes the file that packing has just written as the input of the next model.
    const std::string bytes = ReadFile(Data.Path / "models/Toy.glb");
    ReplaceFile(Data.Path / "content/models/whole.glb", bytes);
    ReplaceFile(Data.Path / "content/models/half.glb", bytes.substr(0, bytes.size() / 2));

    Pack("model Copy in toys\n  glb whole.glb");
    EXPECT_THAT(CentreOf(Spawn("Copy")), IsAbout(4, 1, 0));
    // The message points at the line of the model source that names the file.
    EXPECT_THAT([&] { Pack("model Copy in toys\n  glb half.glb"); },
                ThrowsMessage<pack::ContentError>(HasSubstr("toys.model:2:")));
}

TEST_F(Models, AMistakeIsRefusedWithItsFileAndLine) {
    const std::string model = "model Toy in toys\n";
    const std::string rig = "rig R in toys\n  bone root\n  state Idle 10 frames loop\n  layer A\n";
    const std::pair<std::string, const char*> kMistakes[] = {
        {model + "  box 1 1", ":2: expected a length above 0"},
        {model + "  box 1 1 1\n  blob 1", ":3: expected a shape"},
        {model + "  box 1 1 1 mauve", ":2: \"mauve\" is neither an option nor a colour"},
        {model + "  box 1 1 1 at 1 2 side", ":2: expected a number, found \"side\""},
        {model + "    box 1 1 1\n  box 1 1 1", ":3: this line is indented unlike"},
        {model + "  use wheel", ":2: there is no part or model \"wheel\""},
        {model + "  use Toy", ":2: a part cannot use itself"},
        {model + "  box 1 1 1 on arm", ":2: bones and poses need a model with a rig"},
        {model + "  component BoxCollider {\"Size\": ", ":2: "},
        {model + "  layer Attic", ":2: "},
        {model + "part Toy", ":2: the name \"Toy\" is taken"},
        {rig + "    clip Walk", ":4: this layer has no clip \"Idle\""},
        {rig + "    clip Idle\n      tail turn 1 0 0", ":6: the rig has no bone \"tail\""},
        {rig + "    clip Idle\n      root move 50: 1 0 0, 20: 0 0 0", ":6: the times of keys must rise"},
        {rig + "    clip Idle\n      root move 0: 0 0 0, 100: 1 0 0",
         ":5: this clip loops, but \"root\" ends elsewhere"},
    };
    for (const auto& mistake : kMistakes) {
        EXPECT_THAT([&] { Pack(mistake.first); },
                    ThrowsMessage<pack::ContentError>(HasSubstr(std::string("toys.model") + mistake.second)));
    }
    // What is absent has no line to point at, so this message names just the folder of models.
    EXPECT_THAT([&] { Pack("model Infantry_Top in build\n  box 1 1 1\n"); },
                ThrowsMessage<pack::ContentError>(testing::EndsWith("models: a battle needs a model Tower in build")));
}

TEST_F(Models, AnIconShowsTheNearestSurfaceInsideAnInkLineOnAClearGround) {
    const std::vector<pack::ModelIcon> icons = pack::RenderModelIcons(Write(R"(
icon ball in Public size 64 32 view 0 0 side #FF0000 #000000
  sphere 1 side sides 24
  sphere .5 #00FF00 at 0 0 3
)"));
    ASSERT_EQ(icons.size(), 1);
    const Image& picture = icons[0].Picture;
    EXPECT_EQ(picture.Size, Vec2i(64, 32));
    EXPECT_GT(picture.At(32, 16).r, 200);
    EXPECT_EQ(picture.At(32, 16).g, 0);
    // Near the top edge the ball gives way to its ink line. The picture is twice as wide as it is
    // high, so the ball leaves the sides empty and the pixel at 4, 16 fully transparent.
    EXPECT_EQ(picture.At(32, 3), Image::Pixel(0x25, 0x30, 0x4A, 0xFF));
    EXPECT_EQ(picture.At(4, 16).a, 0);
}

}  // namespace
