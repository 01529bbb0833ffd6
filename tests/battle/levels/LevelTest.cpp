/*
 * Covers how a battle is decided, paid for, restarted and cleared away. `Outcome` counts openings
 * of the result window, while `Battlefield` looks at what stands on the map afterwards. Most
 * outcomes are forced with `Arrive`, which delivers a soldier of a given strength from one tower
 * to another without waiting for the march. `ResetGame` plays the same level again, whereas
 * `RecycleResources(true)` removes the battle altogether.
 */
#include "battle/support/BattleTest.h"
#include "framework/scene/Define.h"

using namespace engine;
using namespace testing;
using enum GroupType;

namespace {

class Outcome : public BattleTest {
protected:
    int Results() const { return TimesOpened("UIVictorController"); }
};
using Battlefield = BattleTest;

TEST_F(Outcome, AWinNeedsEveryTowerTheNeutralOnesToo) {
    Play({{One, 20}, {Two, 0, 1, RoleType::Pikeman}, {Zero, 6}});
    Link(1, 2);
    Link(1, 3);
    Host.Run(12);
    EXPECT_TRUE(Tower(2).IsGroup(One));
    // The enemy's tower has fallen, but neutral tower 3 still holds out, so there is no result
    // yet.
    EXPECT_EQ(Results(), 0);
    Host.Run(8);
    EXPECT_EQ(Results(), 1);
    EXPECT_TRUE(Level().Victory);
}

TEST_F(Outcome, IsDecidedOnlyOnce) {
    Play({{One}, {Two}, {Zero}});
    // Sent before the battle is decided and delivered after it, to show that a late arrival brings
    // no second result.
    RoleAI& straggler = Send(1, 2, 100);
    Battle().SetIsADStart(true);
    Arrive(2, 1, 100);
    // Deciding the battle also clears this flag.
    EXPECT_FALSE(Battle().IsADStart);
    Arrive(2, 3, 100);
    Tower(2).OnJoinRole(straggler);
    EXPECT_EQ(Results(), 1);
    EXPECT_FALSE(Level().Victory);

    // A reset makes the battle open to a decision again, so the next loss counts as result 2.
    Battle().ResetGame();
    Arrive(2, 1, 100);
    EXPECT_EQ(Results(), 2);
}

TEST_F(Outcome, AWinPaysAndMovesOnButNeverPastTheLastLevel) {
    Load({{One}, {Two}});
    const int gold = Player().Gold.Value();
    Level().LevelComplete(false, 0);
    EXPECT_EQ(Player().NowLevelId.Value(), 10001);
    EXPECT_EQ(Ports.Achievements[AchievementType::FailCount], 1);

    Level().LevelComplete(true, 0);
    // The win has already moved `NowLevelId` on to 10002, but `LastLevelId` follows only when
    // `SetLevelData` loads that level.
    EXPECT_EQ(Battle().LastLevelId, 10001);
    Level().SetLevelData();
    EXPECT_EQ(Battle().LastLevelId, 10002);
    Level().LevelComplete(true, 7);
    EXPECT_EQ(Player().Gold.Value(), gold + 107);
    EXPECT_EQ(Game.GoldFlights, 2);
    EXPECT_EQ(Player().NowLevelId.Value(), 10003);
    // 10003 is the last level, so its next level is itself.
    EXPECT_EQ(Level().GetNextLevelId(), 10003);
}

TEST_F(Outcome, ASuperRewardIsOfferedAtOnceAfterAWinAndLaterAfterALoss) {
    const struct {
        int Layout;
        bool Wins, InTutorial;
        int Popups;
        bool Waits;
    } cases[] = {
        {10004, true, false, 0, false}, {10005, true, false, 1, false}, {10005, true, true, 0, false},
        {10006, true, false, 0, false}, {10006, false, false, 0, true}, {10007, false, false, 0, false},
    };
    Play({{One}, {Two}});
    // A copy is edited, so the row in the table keeps its own id while the cases try others.
    LevelConfig layout = *Level().CurLevelConfig;
    Level().CurLevelConfig = &layout;
    for (const auto& each : cases) {
        layout.LevelId = each.Layout;
        Guide.Running = each.InTutorial ? GuideType::UnitMeg : GuideType::Null;
        // Openings are counted from the log, so clearing it starts each case at zero.
        Host.Log.clear();
        Battle().ResetGame();
        Arrive(each.Wins ? 1 : 2, each.Wins ? 2 : 1, 100);
        // Exactly one of the two windows opens: the reward takes the place of the result, hence `1
        // - each.Popups`. After the loss on 10006 the result opens and the reward is armed for the
        // main screen.
        EXPECT_THAT(std::tuple(TimesOpened("UIGoldRewardController"), Results(),
                               Game.Armed[BackMainPriorityType::OpenSuperReward]),
                    FieldsAre(each.Popups, 1 - each.Popups, each.Waits))
            << each.Layout << (each.Wins ? " won" : " lost");
    }
}

TEST_F(Battlefield, RecoloursTheOpponentsWhenTheLevelNamesAColourForEach) {
    const auto playWith = [this](const char* colours) {
        Content.SetTable("LevelInfoConfig", fmt::format("Id, LevelConfigId, HaveGroup, GroupLevel, EnemyColor\n"
                                                        "10001, 10001, 0|2|3|5, 1|1|1|1, {}",
                                                        colours));
        Play({{One}, {Three}, {Two}, {Zero}});
        return std::vector{Tower(2).MyGroupType(), Tower(3).MyGroupType(), Tower(4).MyGroupType()};
    };
    // One colour for two opponents is too few, so every tower keeps its side.
    EXPECT_THAT(playWith("5"), ElementsAre(Three, Two, Zero));
    // Tower 2 goes from Three to Five and tower 3 from Two to Three; the neutral tower is not
    // recoloured.
    EXPECT_THAT(playWith("5|3"), ElementsAre(Five, Three, Zero));
    for (const auto& side : PlayerAIServices::Instance().ComputerSides()) EXPECT_THAT(side->MyBuilds, SizeIs(1));
}

TEST_F(Battlefield, ARestartKeepsTheFloorAndLeavingClearsAll) {
    Play({{One, 10}, {Two}, {Zero}}, R"({"Obstacles": [{"Shape": "Box", "At": [12, 12]}]})");
    // The reference turns false once the object is destroyed, which tells a floor that was kept
    // from one that was built anew.
    const engine::Ref<GameObject> floor = GameObject::FindInScene("CombinePlane");
    Link(1, 2);
    Link(1, 3);
    Host.Run(1.5);
    Battle().ResetGame(/*isRevive=*/true);
    EXPECT_TRUE(floor);
    EXPECT_EQ(BuildServices::MapGrids().ChildCount(), 15 * 15);
    EXPECT_EQ(Pellory::Define::Barrier().ChildCount(), 1);
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_THAT(Soldiers(), IsEmpty());
    EXPECT_EQ(Tower(1).HP, 20) << "revived";
    // With the lines gone, their exits are free again: two for tower 1, which now has 20, and one
    // for each of the others.
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(Tower(id).ResidueExit(), id == 1 ? 2 : 1);

    Game.RecycleResources(true);
    EXPECT_FALSE(floor);
    EXPECT_EQ(BuildServices::MapGrids().ChildCount(), 0);
    EXPECT_EQ(Pellory::Define::Barrier().ChildCount(), 0);
    // Gives any spawning left over from the battle time to show itself.
    Host.Run(2);
    EXPECT_THAT(Soldiers(), IsEmpty());
}

TEST_F(Battlefield, ARevivalStrengthensTheTowersUntilTheBattleIsLostOrRestarted) {
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"lost", [this] { Arrive(2, 1, 1000); }},
        {"restarted", [] { Battle().ResetGame(); }},
    };
    for (const auto& [end, act] : ends) {
        SCOPED_TRACE(end);
        Play({{One, 20, 20}, {Two, 20, 20}});
        Battle().ResetGame(/*isRevive=*/true);
        Host.Run(3);
        Arrive(2, 1, 50);
        // 50 / 20 takes 2.5 from the full 20, which leaves a count of 18. At the normal rate of 1
        // the tower would have been lost.
        EXPECT_EQ(Tower(1).Count(), 18) << "a soldier of 50 against towers worth 20 each";
        act();
        EXPECT_EQ(Battle().FightValueRate, 1);
    }
}

TEST_F(Battlefield, ARestartGivesThePauseButtonBackUnlessALessonRuns) {
    Play({{One}, {Two}});
    for (const GuideType lesson : {GuideType::Null, GuideType::FirstGame}) {
        Guide.Running = lesson;
        Battle().SetShowBtn_Pause(false);
        Battle().ResetGame();
        EXPECT_EQ(Battle().ShowBtn_Pause(), lesson == GuideType::Null) << EnumName(lesson);
    }
}

TEST_F(Battlefield, ABattleThatLacksWhatItIsBuiltOfEndsTheRunBeforeItBegins) {
    const struct {
        const char* Patch;
        const char* Obstacle;
        const char* Complaint;
    } cases[] = {
        {"{}", "Circle", "A battle needs the template \"Circle\" of the archive Barrier"},
        {R"({"ExitNumberArea": {"Pikeman": null}})", "Box",
         "The archive gameconfig has no ExitNumberArea for Pikeman in the tuning asset GameContentValueConfig"},
    };
    // Each run keeps the patches of those before it.
    for (const auto& [patch, obstacle, complaint] : cases) {
        SCOPED_TRACE(complaint);
        Content.PatchTuning("GameContentValueConfig", patch);
        Load({{One, 10, 50, RoleType::Pikeman}, {Two}},
             fmt::format(R"({{"Obstacles": [{{"Shape": "{}", "At": [12, 12]}}]}})", obstacle));
        // The request itself succeeds. What is lacking comes to light only as the battle is built
        // on the camera's way.
        ASSERT_TRUE(Rig().SetCamera(CameraType::Battle));
        Host.Run(2);
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back(), complaint);
        EXPECT_NE(App().ExitCode(), 0);
    }
}

}  // namespace
