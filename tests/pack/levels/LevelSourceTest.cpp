/*
 * Builds levels from small floor drawings and checks the links between towers, the camera and the
 * floor's mesh. The level tests share one sound drawing and state just what they change in it, so
 * a result or a refusal can be traced to that change. Rows are written from far to near, and a
 * digit stands for the tower of that number.
 */
#include "engine/core/Json.h"
#include "pack/levels/FloorPlan.h"
#include "pack/levels/LevelSource.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
using enum GridPlaneType;

namespace {

class LevelSource : public EngineTest {
protected:
    /// Four towers round a field, with what `patch` changes.
    static LevelConfig Build(std::string_view patch) {
        // Tower 1 is at column 1, row 7, tower 2 at column 7, row 7, and 3 and 4 stand above them
        // in row 1. Side One is the player's.
        Json source = ParseJson(R"({
            "Floor": [".........",
                      ".3.....4.",
                      ".........", ".........", ".........", ".........", ".........",
                      ".1.....2.",
                      "........."],
            "Towers": {"1": {"Side": "One"}, "2": {}, "3": {}, "4": {"Side": "Two"}},
            "Sides": {"Two": {"AILevel": 0}}})");
        // Each key is a JSON pointer, such as /Floor/4 for the fifth row, and a member that does
        // not exist yet is created. The parsed patch is named in the loop's head because items()
        // only refers to it.
        for (const Json changes = ParseJson(patch); const auto& [path, value] : changes.items()) {
            source[Json::json_pointer(path)] = value;
        }
        return pack::BuildLayout(1, source, {29, 32});
    }
};

TEST_F(LevelSource, TowersLinkUnlessSomethingStandsBetweenThem) {
    // These are the links of tower 1. Water at column 4, row 4 lies on the diagonal to tower 4 and
    // cuts that link; a box at column 1 cuts the one to tower 3. The thin obstacle in row 6
    // reaches 0.1 to each side until it is turned, then 1.2, which takes it across row 7 and the
    // link to tower 2. In the last drawing tower 2 itself stands between 1 and 3.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"{}", {2, 3, 4}},
        {R"({"/Floor/4": "....~...."})", {2, 3}},
        {R"({"/Floor/4": ".#......."})", {2, 4}},
        // The diagonal grazes a box's corner, and passes a round obstacle in the same place.
        {R"({"/Floor/4": ".....#..."})", {2, 3}},
        {R"({"/Floor/4": ".....o..."})", {2, 3, 4}},
        {R"({"/Obstacles": [{"At": [4, 6], "Size": [2.4, 0.2]}]})", {2, 3, 4}},
        {R"({"/Obstacles": [{"At": [4, 6], "Size": [2.4, 0.2], "Turn": 90}]})", {3, 4}},
        {R"({"/Floor": ["...............", ".1.....2.....3.", "...............", "...............", "...............",
                        "...............", ".4.............", "..............."]})",
         {2, 4}},
    };
    for (const auto& [patch, links] : cases) {
        const std::vector<BuildStartData> towers = Build(patch).BuildStartDatas;
        EXPECT_EQ(towers[0].CanLinkBuildId, links) << patch;
        // A link has to be listed by both of its towers. Their numbers start at 1, hence the
        // subtraction.
        for (int other : links) EXPECT_THAT(towers[other - 1].CanLinkBuildId, Contains(1)) << patch;
    }
}

TEST_F(LevelSource, RefusesWhatCouldNotBePlayed) {
    // A tower needs more ground than its own tile: tower 3 at column 1, row 1 is refused for water
    // at 0, 0 and for a box at 2, 2. A tower at 4, 4 is about 4.24 from tower 1 at 1, 7, which is
    // less than 5.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"/Floor/4": "~~~~~~~~~"})", "Towers: 3: the player cannot reach it"},
        {R"({"/Towers/5": {"At": [4, 4]}})", "Towers: 5: it is nearer than 5 to tower 1"},
        {R"({"/Floor/0": "~........"})", "Towers: 3: it stands over water"},
        {R"({"/Floor/2": "..#......"})", "Towers: 3: an obstacle reaches into it"},
        {R"({"/Floor/4": "....5...."})", "Towers does not list 5"},
        {R"({"/Floor/4": "...."})", "equally long"},
        {R"({"/Towers/2/Side": "Three"})", "Sides does not list Three"},
        {R"({"/Towers/1/Side": "Zero"})", "the player must hold some"},
        {R"({"/Towers/1/Cuont": 3})", "Towers: 1: Cuont: no such member"},
        {R"({"/Floor/4": "....~....", "/Sides/Two/Moves": [{"From": 4, "To": 1}]})", "tower 4 cannot link to tower 1"},
    };
    for (const auto& [patch, complaint] : cases) {
        EXPECT_THAT([source = patch] { Build(source); }, ThrowsMessage<std::exception>(HasSubstr(complaint)));
    }
}

TEST_F(LevelSource, TheCameraBacksAwayFromALargerFloorUntilATouchNoLongerReachesIt) {
    const auto cameraFor = [](std::size_t width, std::size_t depth) {
        // Replaces the floor and the towers as a whole. The new rows hold no digits, so the towers
        // are placed by At.
        const Json patch{
            {"/Floor", std::vector(depth, std::string(width, '.'))},
            {"/Towers", ParseJson(R"({"1": {"Side": "One", "At": [1, 9]}, "2": {"Side": "Two", "At": [1, 3]}})")}};
        return Build(patch.dump()).CameraSaveData.Postion;
    };
    const Vec3 usual = cameraFor(15, 25), wide = cameraFor(19, 25), deep = cameraFor(15, 29);
    EXPECT_GT(wide.y, usual.y);
    EXPECT_GT(deep.y, usual.y);
    // The point is the middle of a floor 15 by 29. The camera must stay within 100 of it; the two
    // larger floors below would push it too far and are refused.
    EXPECT_LT(glm::distance(deep, Vec3(7.5f, 0, 14.5f)), 100);
    EXPECT_ANY_THROW(cameraFor(15, 45));
    EXPECT_ANY_THROW(cameraFor(27, 25));
}

TEST(FloorPlan, NamesEachTileByItsShoreAndCoversJustTheLandWithUpwardFaces) {
    const MapPlaneData floor = pack::FloorPlan({".....~.", ".~...~.", ".......", "~~...~~"}).Build();
    // One list for each column, beginning with the last row of the drawing. Water tiles beside
    // land get names too, such as NoneRightUp at the bottom of the second column, and Alone is the
    // single water tile with land all round.
    const std::vector<std::vector<GridPlaneType>> columnsFromNearToFar{
        {None, LeftDownOuter, LeftRightEdge, LeftUpOuter},
        {NoneRightUp, UpDownEdge, Alone, UpDownEdge},
        {LeftDownOuter, LeftUpHalfOuter, LeftEdge, UpLeftHalfEdge},
        {BottomEdge, Fill, Fill, UpEdge},
        {RightDownOuter, RightUpHalfOuter, RightEdge, RightUpOuter},
        {NoneLeftUp, UpDownEdge, Down, None},
        {None, RightDownOuter, LeftRightEdge, UpU}};
    EXPECT_EQ(floor.MyType, columnsFromNearToFar);
    // The middle of the first tile when the floor is centred on the origin: 7 columns give -3 and
    // 4 rows give -1.5.
    EXPECT_EQ(floor.MapPos, Vec3(-3, 0, -1.5f));

    float area = 0;
    for (std::size_t first = 0; first < floor.VertexIndex.size(); first += 3) {
        const auto corner = [&](int index) { return floor.VertexData.at(floor.VertexIndex[first + index]); };
        // Half the upward part of the cross product is the triangle's area, and it is negative for
        // a face that looks down. The drawing has 6 + 5 + 7 + 3 = 21 tiles of land, so a triangle
        // turned over or missing changes the sum.
        area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    EXPECT_EQ(area, 21);
}

}  // namespace
