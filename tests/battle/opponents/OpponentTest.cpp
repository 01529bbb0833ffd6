/*
 * Plays the computer's side and checks which lines it draws or cuts. Most tests set up towers,
 * give the side an `AIData` with only the traits in question and let it take a turn through
 * `TakeTurn`. The lines between towers then show what was chosen. Other tests cover the script and
 * the waits before a turn, the side's list of its towers as they change hands, and the
 * repeatability of a whole battle under one seed.
 */
#include "battle/support/BattleTest.h"
#include "framework/events/EventServices.h"

using namespace engine;
using namespace testing;
using enum GroupType;
using enum PathDirType;

namespace {

class Opponent : public BattleTest {
protected:
    static PlayerAI& Side() { return *PlayerAIServices::Instance().ComputerSides().at(0); }
    // Clearing `NextActTime` makes the turn due at once, so a test need not run through the waits.
    static void TakeTurn(AIData mind) {
        Side().AiData = mind;
        Side().NextActTime = 0;
        Side().Update(PlayerAIServices::UpdateTime);
    }
};

TEST_F(Opponent, WaitsForItsTurnsAndPlaysItsScriptFirst) {
    Play({{One}, {Two, 30}, {Zero, 40}, {Two}}, R"({"Sides": {"Two": {"AILevel": null,
        "Ai": {"StartActTime": 5, "ActWaitTime": 2, "SelfAddWeight": 1},
        "Moves": [{"From": 2, "To": 3, "Wait": 1}, {"From": 4, "To": 1, "Wait": 4}]}}})");
    const auto ticksToNextPath = [] {
        int ticks = 0;
        // Counts updates of half a second until a line is added. The limit of 99 ends the loop
        // when the side never moves.
        for (const auto drawn = Lines().size(); Lines().size() == drawn && ticks < 99; ++ticks) Side().Update(0.5f);
        return ticks;
    };
    EXPECT_EQ(ticksToNextPath(), 11);
    EXPECT_EQ(Direction(2, 3), AtoB);

    Tower(4).OnChangeGroupType(One);
    EXPECT_EQ(ticksToNextPath(), 3) << "the move of a lost tower gives way to one of its own";
    // The script's second move starts from tower 4, which now belongs to the player, so it must
    // not be played.
    EXPECT_FALSE(Tower(4).HavePath());
    EXPECT_EQ(ticksToNextPath(), 9);
    EXPECT_FALSE(Tower(1).HavePath());
}

TEST_F(Opponent, ItsWeightsChooseBetweenAttackAndAid) {
    Play({{One}, {Two, 20}, {Two, 3}, {Two, 8}});
    TakeTurn({.SelfAddWeight = 1});
    EXPECT_THAT(Ids(Tower(2).SelfAddPath()), ElementsAre(3)) << "from the largest to the smallest";
    TakeTurn({.AttackWeight = 1});
    EXPECT_THAT(Ids(Tower(2).AttackPath()), ElementsAre(1));
    // The line of aid from the first turn is still there beside the attack.
    EXPECT_THAT(Lines(), SizeIs(2));
}

TEST_F(Opponent, AClevererOneAttacksFromItsAttackTower) {
    Play({{One}, {Two, 20}, {.Side = Two, .Count = 3, .Gain = TowerGainType::Attack}});
    TakeTurn({.AttackWeight = 1, .IsKnowSpecialTower = true});
    // Tower 3 has only 3 against 20 in tower 2, so its gain and not its size decides.
    EXPECT_EQ(Direction(3, 1), AtoB);
}

TEST_F(Opponent, RescuesAFallingTowerBesidesItsMove) {
    Play({{One}, {Two, 20}, {Two, 8}});
    // One tower rises and the other falls, which is what marks tower 3 for rescue. The single turn
    // then draws two lines, the rescue and the attack.
    Tower(2).AddNumber(1);
    Tower(3).AddNumber(-1);
    TakeTurn({.AttackWeight = 1, .IsKnowSaveLow = true});
    EXPECT_EQ(Direction(2, 3), AtoB);
    EXPECT_EQ(Direction(2, 1), AtoB);
}

TEST_F(Opponent, CutsAidToAFullTowerOnlyIfItKnowsHow) {
    Play({{One}, {Two, 8}, {Two, 5, 5}, {Two, 2}});
    Link(2, 3);
    Link(3, 1);
    Link(4, 1);
    TakeTurn({.SelfAddWeight = 1});
    // Tower 3 is full at 5 of 5, yet its aid stays. With `IsTryingCutPath` the next turn moves
    // that aid to tower 4.
    EXPECT_THAT(Ids(Tower(2).SelfAddPath()), ElementsAre(3));
    TakeTurn({.SelfAddWeight = 1, .IsTryingCutPath = true});
    EXPECT_THAT(Ids(Tower(2).SelfAddPath()), ElementsAre(4));
}

TEST_F(Opponent, CutsAidToARisingTowerOnlyIfItCanDoWithoutIt) {
    const struct {
        int Was, Is;
        bool AidedTwice, Attacked, Cut;
    } cases[] = {
        {15, 16, false, true, true},    // above half its maximum
        {14, 15, false, true, false},   // at half, with one aider and a foe
        {11, 12, false, true, false},   // below half
        {11, 12, true, true, true},     // aided twice
        {11, 12, false, false, true},   // with nobody to fight
        {12, 12, false, false, false},  // not rising
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} to {} of 30, aided twice {}, attacked {}", each.Was, each.Is, each.AidedTwice,
                                 each.Attacked));
        Play({{One}, {Two}, {Two, each.Was, 30}, {Two}});
        Link(2, 3);
        if (each.AidedTwice) Link(4, 3);
        if (each.Attacked) Link(1, 3);
        // Makes the tower rise by one, or by nothing in the last case, and the check after it
        // records the direction that the decision depends on.
        Tower(3).AddNumber(each.Is - each.Was);
        Tower(3).CheckNumberChangeType();
        EXPECT_EQ(PlayerAI::TryCutSelfAddPath(Tower(2)), each.Cut);
        EXPECT_EQ(Direction(2, 3), each.Cut ? N : AtoB);
    }
}

TEST_F(Opponent, StopsListeningWhenItsBattleIsCleared) {
    Play({{One}, {Two}, {Zero}});
    // A side made by hand beside the battle's own. After `Recycle` a tower that changes hands must
    // not reach its list.
    PlayerAI side;
    side.Init({.GroupType = Two});
    side.Recycle();
    Tower(3).OnChangeGroupType(Two);
    EXPECT_THAT(side.MyBuilds, IsEmpty());

    Battle().ResetGame();
    Tower(3).OnChangeGroupType(Two);
    const auto& points = PlayerAIServices::Instance().GetGroupsPoints();
    // A listener left from before the reset could enter tower 3 twice; the exact list rules that
    // out.
    EXPECT_THAT(Ids(Side().MyBuilds), ElementsAre(2, 3));
    EXPECT_THAT(points.Groups.Keys(), ElementsAre(One, Two));
    EXPECT_EQ(points.All, 10);
}

TEST_F(Opponent, TheSameSeedGivesTheSameBattle) {
    const auto chronicle = [this](int seed) {
        // Set before `Play`, so that the battle is set up and run under this seed.
        Host.Options.Seed = seed;
        Play({{One, 40}, {Two, 12}, {Three, 12}, {Zero}},
             R"({"Sides": {"Two": {"AILevel": 1}, "Three": {"AILevel": 1}}})");
        std::string text;
        for (int second = 0; second < 20; ++second) {
            Host.Run(1);
            for (int id = 1; id <= 4; ++id) text += fmt::format("{} {} ", Tower(id).MyGroupType(), Tower(id).Count());
            // The soldiers' positions are written down too, so runs that differ only on the march
            // do not pass as equal.
            for (const RoleAI* soldier : Soldiers()) text += fmt::format("{},{} ", soldier->Pos().x, soldier->Pos().z);
        }
        return text;
    };
    const std::string first = chronicle(7);
    EXPECT_EQ(chronicle(7), first);
    // Another seed has to change the record, or the equality above would prove nothing about the
    // seed.
    EXPECT_NE(chronicle(8), first);
}

}  // namespace
