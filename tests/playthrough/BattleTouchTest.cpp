/*
 * Plays battles by touch: drags that link towers, strokes that cut links, the line drawn under the
 * finger, and what soldiers do along the links. Each test arranges the field, enters the battle
 * with Fight() and then sends touches at points projected from the field to the screen, so the
 * view and the camera decide where a finger goes. Results are read from the towers' sendsTo, group
 * and count. The last tests cover the bar of shares and the repeatability of a battle from its
 * seed.
 */
#include "battle/camera/CameraController.h"
#include "battle/input/IndicatorServices.h"
#include "battle/input/InputController.h"
#include "battle/soldiers/RoleAI.h"
#include "battle/soldiers/RoleServices.h"
#include "engine/core/Json.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/widgets/Container.h"
#include "playthrough/BattlePlay.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kCannotLinkText = 100049;
/// The opponent marches on the player's first tower as soon as the battle runs.
constexpr const char* kAttacker = R"("Sides": {"Two": {"AILevel": 1, "Moves": [{"From": 2, "To": 1, "Wait": 1000}]}})";

class BattleTouch : public BattlePlay {
protected:
    // The finger stays down, so that a test can look at the line in the middle of a drag. The
    // caller has to end it with Game.Up().
    void Hold(int from, Vec2 to) {
        Game.Down(FootOf(from));
        Game.Move(to);
    }
    static LineRenderer& DragLine() {
        return *GameObject::FindInScene("InputConnect")->FindComponentInChildren<LineRenderer>();
    }
    // A hidden line is one without points; the object itself stays in the scene.
    static bool IsDragShown() { return !DragLine().Positions.empty(); }
    static bool IsDragRed() { return DragLine().OwnMaterial().GetColor("_Color") == IndicatorServices::WarningColor; }
    void SwitchView() {
        Press("Panel_Battle/Btn_Cemera");
        // Touch points depend on the camera, so a touch sent before it rests could miss its tower.
        Await("the other view", [] { return !CameraController::Instance().OnChange; });
    }
};

TEST_F(BattleTouch, ADragLinksAndASwipeCutsInBothViews) {
    Fight(10003);
    for (const CameraType view : {CameraType::BattleModel_0, CameraType::BattleModel_1}) {
        SwitchView();
        ASSERT_EQ(CameraController::Instance().MyCameraType, view);
        Game.Link(kHome, kFoe);
        EXPECT_THAT(Tower(kHome).sendsTo, ElementsAre(kFoe));
        Game.Step(2);
        Game.Cut(kHome, kFoe);
        EXPECT_THAT(Tower(kHome).sendsTo, IsEmpty());
    }
}

/// The line from 1 to 2 runs down the middle, and a stroke across its middle would begin by tower 3 and end by tower 4.
constexpr const char* kCrowdedMiddle = R"({
    "Floor": ["...............", ".......2.......", "...............", "...............", "...............",
              "...............", "...............", "...............", "...............", "...............",
              "...............", "...............", "...............", ".......1.......", "..............."],
    "Towers": {"3": {"Side": "One", "At": [9.7, 7]}, "4": {"Side": "One", "At": [4.3, 7]}, "5": null}})";

TEST_F(BattleTouch, ACutSwipesWhereItCutsThatLineAloneOrSaysWhyItCannot) {
    Arrange(kCrowdedMiddle);
    Fight();
    // On this field both belong to the player and stand by the ends of a straight stroke across
    // the middle. A careless cut would touch them and might start a link.
    const std::array kOthers{kFlank, kBehindObstacle};
    Game.Link(kHome, kFoe);
    Game.Cut(kHome, kFoe);
    EXPECT_THAT(Tower(kHome).sendsTo, IsEmpty());
    for (const int other : kOthers) EXPECT_THAT(Tower(other).sendsTo, IsEmpty()) << other;

    Game.Link(kHome, kFoe);
    Press("Panel_Battle/Btn_Pause");
    AwaitWindow(UiEnum::Panel_Pause);
    // One cut is refused because the pause window covers the place, the other because there is no
    // such link. Neither may change the link that exists.
    for (const auto& [to, why] : {std::pair(kFoe, "would take its touch"), std::pair(kFlank, "sends nothing to 3")}) {
        EXPECT_THAT([&] { Game.Cut(kHome, to); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(why)));
    }
    EXPECT_THAT(Tower(kHome).sendsTo, ElementsAre(kFoe));
}

TEST_F(BattleTouch, ADragSnapsToANearTowerAndComesToNothingElsewhere) {
    Fight();
    EXPECT_FALSE(Game.CanTap("Panel_Battle/Btn_Cemera"));
    // Gives the screen point that lies `by` units from the foe along z: 4 units is too far to
    // snap, 1.6 is near enough.
    const auto shortOfTheFoe = [](float by) {
        return playtest::OnScreen(playtest::TowerPosition(kFoe) - Vec3(0, 0, by));
    };
    Game.Drag(FootOf(kHome), shortOfTheFoe(4));
    // Tower 2 is the opponent's, so a drag from it must do nothing.
    Game.Link(kFoe, kBehindHole);
    EXPECT_THAT(Tower(kHome).sendsTo, IsEmpty());
    EXPECT_THAT(Tower(kFoe).sendsTo, IsEmpty());

    Game.Drag(FootOf(kHome), shortOfTheFoe(1.6f));
    EXPECT_THAT(Tower(kHome).sendsTo, ElementsAre(kFoe));
}

TEST_F(BattleTouch, TheLineIsRedAtAnObstacleAndAtAHole) {
    Fight();
    for (const int hidden : {kBehindObstacle, kBehindHole}) {
        // The drag passes a tower that can be reached first, which shows that the colour changes
        // with the target under the finger.
        Hold(kHome, FootOf(kFoe));
        EXPECT_FALSE(IsDragRed());
        Game.Move(FootOf(hidden));
        EXPECT_TRUE(IsDragShown() && IsDragRed());
        Game.Up();
        EXPECT_FALSE(IsDragShown());
        EXPECT_THAT(Tower(kHome).sendsTo, IsEmpty());
    }
}

TEST_F(BattleTouch, ATowerWithoutAFreeExitShowsRedAndSaysWhy) {
    Arrange(R"({"Towers": {"1": {"Count": 2}}})");
    Fight();
    // With two soldiers the tower has a single exit, and this link takes it. The next drag is
    // therefore refused although the way to the flank is free.
    Game.Link(kHome, kFoe);
    Hold(kHome, FootOf(kFlank));
    EXPECT_TRUE(IsDragRed());
    Game.Up();
    EXPECT_THAT(Tower(kHome).sendsTo, ElementsAre(kFoe));
    EXPECT_TRUE(Shows(kCannotLinkText));
}

/// A floor so deep that the camera stands far back, and the top of the screen looks beyond the reach of a touch. Its
/// middle, the world's origin, is tower 4's.
std::string DeepField() {
    // 35 rows of 15 put the middle at row 17, column 7. Towers are placed as floor[row][column],
    // and what is not named here, such as the sides of 1 and 2, comes from the field that
    // Arrange() patches.
    std::vector<std::string> floor(35, std::string(15, '.'));
    floor[11][7] = '2';
    floor[15][1] = '5';
    floor[17][7] = '4';
    floor[23][1] = '3';
    floor[23][7] = '1';
    // A single member needs double braces, as in {{"Count", 1}}: a braced list becomes an object
    // when its entries are pairs that begin with a string.
    return Json{{"Floor", floor}, {"Towers", {{"4", {{"Count", 1}}}, {"5", {{"Side", "One"}, {"Count", 10}}}}}}.dump();
}

TEST_F(BattleTouch, AFingerBeyondTheFloorIsNowhere) {
    Arrange(DeepField());
    Fight();
    const Vec3 far = Normalized(playtest::TowerPosition(kFoe) - playtest::TowerPosition(kHome));
    const Vec3 left = glm::cross(far, kUp);
    // Keeps the column of the finger and moves it almost to the top edge of the screen.
    const auto beyondTheFloor = [](Vec2 onFloor) { return Vec2(onFloor.x, 1); };

    const Vec2 nearNoTower = playtest::OnScreen(playtest::TowerPosition(kHome) + far * 9.0f - left * 4.0f);
    Hold(kHome, nearNoTower);
    // A copy, taken before the finger leaves the floor, to compare the line with afterwards.
    const std::vector<Vec3> line = DragLine().Positions;
    Game.Move(beyondTheFloor(nearNoTower));
    // Stops the test if the point still meets the floor, since the checks that follow would then
    // say nothing about a finger beyond it.
    ASSERT_FALSE(InputController::GetTouchPos()) << "the field is deep enough";
    EXPECT_TRUE(IsDragShown());
    EXPECT_EQ(DragLine().Positions, line) << "the tail stays at the last point on the floor";
    Game.Up();
    EXPECT_THAT(Tower(kHome).sendsTo, IsEmpty());

    const int player = 5;
    Game.Link(player, kFoe);
    ASSERT_THAT(Tower(player).sendsTo, ElementsAre(kFoe));
    // The stroke starts and stays to the left of tower 5 and then leaves the floor. If the point
    // beyond were taken for some place on the field, the stroke could cross the link and cut it.
    const Vec3 leftEdge = playtest::TowerPosition(player) + left * 1.0f;
    const Vec2 farLeft = playtest::OnScreen(leftEdge + far * 4.8f);
    Game.Down(playtest::OnScreen(leftEdge + far * 3.0f));
    Game.Move(farLeft);
    Game.Move(beyondTheFloor(farLeft));
    Game.Up();
    EXPECT_THAT(Tower(player).sendsTo, ElementsAre(kFoe)) << "the stroke did not pass between the towers";
}

TEST_F(BattleTouch, EqualSoldiersWhoMeetHeadOnReachNeitherTower) {
    Arrange(fmt::format("{{{}}}", kAttacker));
    Fight();
    Game.Link(kHome, kFoe);
    Await("the attack", [&] { return !Tower(kFoe).sendsTo.empty(); });
    const int foes = Tower(kFoe).count;
    // Both towers send one for one, so nobody gets through and neither count moves for 8 seconds.
    EXPECT_EQ(GrowthOf(kHome, 8), 0);
    EXPECT_EQ(Tower(kFoe).count, foes);
    // Soldiers are on the field, so the still counts do not come from an empty road.
    EXPECT_GT(Game.State().soldiers, 0);

    // The two links lie on the same line, and the stroke may cut the player's own alone.
    Game.Cut(kHome, kFoe);
    EXPECT_THAT(Tower(kFoe).sendsTo, ElementsAre(kHome));
}

TEST_F(BattleTouch, AFullTowerRelaysItsHelp) {
    // Home starts with 10 and is full at 10, so it has no room for what the flank sends and passes
    // it on.
    Arrange(R"({"Towers": {"1": {"Max": 10}, "2": {"Side": "Zero", "Count": 40}, "3": {"Side": "One"},
                           "4": {"Side": "Two"}}})");
    Fight();
    Game.Link(kHome, kFoe);
    Game.Link(kFlank, kHome);
    Game.Wait(6);
    // One soldier a second from home and one relayed from the flank make 10 hits in 5 seconds.
    EXPECT_NEAR(GrowthOf(kFoe, 5), -10, 1);
}

TEST_F(BattleTouch, CapturingEveryTowerWinsAndTheNextLevelWaitsAfterARestart) {
    Fight();
    const int gold = Gold();
    const auto capture = [&](int from, int target) {
        Game.Link(from, target);
        Await("a capture", [&] { return Tower(target).group == GroupType::One; });
        // The link is cut once the tower has fallen, which frees the exit for the next target.
        Game.Cut(from, target);
    };
    // Towers 4 and 5 cannot be reached from home, so the way leads round: 1 takes 3, 3 takes 5, 5
    // and 1 together take 2, and 2 takes 4.
    capture(kHome, kFlank);
    capture(kFlank, kBehindHole);
    Game.Link(kBehindHole, kFoe);
    capture(kHome, kFoe);
    Game.Link(kFoe, kBehindObstacle);
    AwaitWindow(UiEnum::Panel_Victor);
    Press("Panel_Victor/Btn_Back");
    AwaitMainScreen();

    QuitAndStart();
    EXPECT_EQ(Gold(), gold + 100);
    StartBattle();
    EXPECT_EQ(TextOf("Panel_Battle/Text_LevelIndex"), "Level 2");
}

TEST_F(BattleTouch, ADragEndsWhenItsTowerFalls) {
    // A limit of 1 keeps the tower from growing, so the attackers bring it down while the finger
    // is still held. The doubled braces are literal ones for fmt; the last {} receives the sides.
    Arrange(fmt::format(R"({{"Towers": {{"1": {{"Count": 1, "Max": 1}}, "2": {{"Troop": "Cavalry"}},
                                         "5": {{"Side": "One"}}}}, {}}})",
                        kAttacker));
    Fight();
    Hold(kHome, FootOf(kFlank));
    Await("the tower's fall", [&] { return Tower(kHome).group == GroupType::Two; });
    // Moving the finger once more must not bring the line back for a tower that is lost.
    Game.Move(FootOf(kFlank));
    EXPECT_FALSE(IsDragShown());
    Game.Up();
    EXPECT_THAT(Tower(kHome).sendsTo, IsEmpty());
}

TEST_F(BattleTouch, ADragEndsWithItsBattle) {
    Fight();
    Hold(kHome, FootOf(kFlank));
    Decide(true);
    EXPECT_FALSE(IsDragShown());
    Game.Up();
    EXPECT_THAT(Tower(kHome).sendsTo, IsEmpty());
}

TEST_F(BattleTouch, TheBarShowsEachSidesShareOfTheSoldiers) {
    // Each limit equals its count, so neither tower grows and the shares stay fixed while the bar
    // is read.
    Arrange(R"({"Towers": {"1": {"Count": 30, "Max": 30}, "2": {"Count": 10, "Max": 10}}})");
    Fight();
    const auto pieces = [] {
        std::vector<Vec2> shown;
        playtest::FindWidget("Panel_Battle/Com_PointsValue")->As<Container>().ForEachDescendant([&](Widget& widget) {
            // Pieces of no width are sides without a share and are skipped. The place is taken
            // from the parent, the width from the piece itself.
            if (widget.Name == "PointData" && widget.Width() > 0)
                shown.emplace_back(widget.Parent()->Position().x, widget.Width());
        });
        return shown;
    };
    // The bar is 520 wide: 30 of 40 soldiers take 390, and the other 10 take the 130 that follow.
    // The soldier in the neutral tower 3 has no part in it.
    EXPECT_THAT(pieces(), ElementsAre(Vec2(0, 390), Vec2(390, 130)));
    Decide(true);
    EXPECT_THAT(pieces(), ElementsAre(Vec2(0, 520)));
}

TEST_F(BattleTouch, TheSameSeedAndTouchesGiveTheSameBattle) {
    Arrange(R"({"Towers": {"1": {"Count": 30}, "2": {"Count": 20}}, "Sides": {"Two": {"AILevel": 1}}})");
    const auto chronicle = [&](int seed) {
        // Saved data from the run before would change the start, so each run begins with an empty
        // folder. The seed has to be set before Fight() starts the game.
        std::filesystem::remove_all(Data.Path);
        std::filesystem::create_directories(Data.Path);
        Host.Options.Seed = seed;
        Fight();
        std::string text;
        for (int second = 0; second < 16; ++second) {
            if (second == 1) Game.Link(kHome, kFoe);
            if (second == 4) Game.Link(kHome, kFlank);
            if (second == 9) Game.Cut(kHome, kFoe);
            Game.Wait(1);
            for (const playtest::TowerState& tower : Game.State().towers)
                text += fmt::format("{} {} {} ", tower.id, tower.group, tower.count);
            // Positions are written to three decimals, so a small drift in a soldier's walk shows
            // even if the towers' counts agree. The dead are left out.
            for (const auto& [id, soldier] : RoleServices::Instance().AllRole)
                if (!soldier->Die) text += fmt::format("{:.3f},{:.3f} ", soldier->Pos().x, soldier->Pos().z);
            text += "\n";
        }
        return text;
    };
    const std::string first = chronicle(7);
    EXPECT_EQ(chronicle(7), first);
    // Another seed has to give another text. Otherwise the equality above could hold merely
    // because the text records too little.
    EXPECT_NE(chronicle(8), first);
}

}  // namespace
