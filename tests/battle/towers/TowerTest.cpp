/*
 * Plays small battles and checks how a tower grows, sends soldiers, takes arrivals, changes hands
 * and labels itself. Towers are listed in the order of their ids, from 1. Simulated time passes in
 * Host.Run, while Arrive and Send bring soldiers in without waiting for production. The suites are
 * aliases of one fixture, so they differ in name alone.
 */
#include "battle/support/BattleTest.h"
#include "battle/towers/Com_BuildMeg.h"
#include "battle/towers/Floor.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Loader.h"
#include "engine/widgets/WorldPanel.h"

using namespace engine;
using namespace testing;
using enum GroupType;

namespace {

using Production = BattleTest;
using Arrival = BattleTest;
using Capture = BattleTest;
using TowerLabel = BattleTest;

// At one soldier a second, 3.5 seconds take tower 1 from 5 to 8. Tower 2 stops at its limit of 6
// on the way, and the neutral tower stays at 5.
TEST_F(Production, GrowsUpToItsLimitUnlessNeutral) {
    Play({{One, 5}, {Two, 5, 6}, {Zero, 5}});
    Host.Run(3.5);
    EXPECT_EQ(Tower(1).Count(), 8);
    EXPECT_EQ(Tower(2).Count(), 6);
    EXPECT_EQ(Tower(3).Count(), 5);
}

TEST_F(Production, SendsAlongItsPathsInTurnAndKeepsItsCount) {
    Play({{One, 10}, {Two}, {Zero}});
    Link(1, 2);
    Link(1, 3);
    // Two production steps fit into 2.2 seconds. With paths in place each step sends a soldier
    // instead of raising the count, and the turns follow the order of linking.
    Host.Run(2.2);
    ASSERT_THAT(Soldiers(), SizeIs(2));
    EXPECT_EQ(Soldiers()[0]->MyBattlePathMeg.End->BuildId(), 2);
    EXPECT_EQ(Soldiers()[1]->MyBattlePathMeg.End->BuildId(), 3);
    EXPECT_EQ(Tower(1).Count(), 10);
}

TEST_F(Production, IsFasterInAFullerTowerAndUnderTheStartBoost) {
    // Tower 3, with 40 soldiers, shows the middle value of 0.3. Tower 2, with 10, still keeps the
    // plain pace of 1, and the boost halves that for tower 1 alone.
    Content.PatchTuning("GameContentValueConfig", R"({"ActivityTimeConfig": {"Normal": [0.05, 0.3, 1.5]}})");
    Load({{One, 10}, {Two, 10}, {Two, 40}});
    Battle().SetIsADStart(true);
    Level().DoStartLevel(false);
    EXPECT_FLOAT_EQ(Tower(1).Interval(), 0.5f);
    EXPECT_FLOAT_EQ(Tower(2).Interval(), 1);
    EXPECT_FLOAT_EQ(Tower(3).Interval(), 0.3f);
}

TEST_F(Production, ASoldierCountsDoubleOnlyAgainstAFoeOfTheTroopHeBeats) {
    Play({{One, 10}, {.Side = Two, .Troop = RoleType::Pikeman}, {.Side = One, .Troop = RoleType::Pikeman}});
    Link(1, 2);
    Link(1, 3);
    Host.Run(2.2);
    // Both targets hold pikemen, so the side alone makes the difference: 20 against the foe, 10
    // towards a friend.
    EXPECT_THAT(Soldiers(), ElementsAre(Field(&RoleAI::HP, 20), Field(&RoleAI::HP, 10)));
}

TEST_F(Arrival, StrengthTurnsIntoSoldiersAndARest) {
    using enum TowerGainType;
    // HP is the rest of the soldier in front, and each further one stands for 10. A blow of 25 on
    // 4 soldiers with a rest of 3 uses up that rest and two more soldiers, then takes 2 from the
    // next, which leaves 1 and 8. Help of 15 on a rest of 8 makes 23, so two soldiers join and 3
    // remain. An attack tower doubles a blow but not help, and a defence tower does the reverse.
    const struct {
        const char* Story;
        GroupType Sender;
        TowerGainType Gain;
        double RestBefore, Strength;
        int Count;
        double RestAfter;
    } cases[] = {
        {"a blow that breaks into the next soldier", Two, Normal, 3, 25, 1, 8},
        {"a scratch", Two, Normal, 10, 4, 4, 6},
        {"a blow of exactly the rest", Two, Normal, 4, 4, 3, 10},
        {"down to nothing, but still standing", Two, Normal, 10, 40, 0, 10},
        {"a foe from an attack tower", Two, Attack, 10, 10, 2, 10},
        {"a foe from a defence tower", Two, Defence, 10, 10, 3, 10},
        {"help that completes a soldier", One, Normal, 8, 15, 6, 3},
        {"help from a defence tower", One, Defence, 10, 10, 6, 10},
        {"help from an attack tower", One, Attack, 10, 10, 5, 10},
        {"more help than there is room for", One, Normal, 10, 900, 50, 10},
    };
    Play({{One, 4}, {Two}, {One}});
    for (const auto& each : cases) {
        const int sender = each.Sender == One ? 3 : 2;
        Tower(sender).SetTowerGainType(each.Gain);
        // The cases share one tower, so count and rest are both put back before each arrival.
        Tower(1).AddNumber(4 - Tower(1).Count());
        Tower(1).HP = each.RestBefore;
        Arrive(sender, 1, each.Strength);
        EXPECT_THAT(std::tuple(Tower(1).MyGroupType(), Tower(1).Count(), Tower(1).HP),
                    FieldsAre(One, each.Count, each.RestAfter))
            << each.Story;
    }
}

TEST_F(Arrival, AFullTowerPassesAFriendOnFourTimesAtMost) {
    Play({{One, 5}, {One, 5, 5}, {Two}});
    RoleAI& soldier = Send(1, 2, 10);
    // Without an exit the soldier is taken in at once, and this does not use up any of his four
    // relays.
    EXPECT_TRUE(Tower(2).OnJoinRole(soldier)) << "with nowhere to go";

    Link(2, 3);
    for (int relay = 0; relay < 4; ++relay) EXPECT_FALSE(Tower(2).OnJoinRole(soldier));
    EXPECT_EQ(soldier.Pos(), Tower(2).Pos());
    EXPECT_EQ(soldier.MyBattlePathMeg.End->BuildId(), 3);
    // The fifth try takes him in although a path is open, so friends can't circle between full
    // towers forever. The full tower's count doesn't move.
    EXPECT_TRUE(Tower(2).OnJoinRole(soldier));
    EXPECT_EQ(Tower(2).Count(), 5);
}

TEST_F(Arrival, StoreysComeAndGoWithTheCount) {
    Play({{One, 12}, {Two}, {One}});
    const float height = Tower(1).Collider->Size.y;
    // Strength 90 is nine soldiers, so the count goes from 12 to 21 and the storeys from 2 to 4.
    // The blow further down reverses exactly that.
    Arrive(3, 1, 90);
    EXPECT_THAT(Tower(1).BuildData.Builds, SizeIs(4));
    EXPECT_GT(Tower(1).Collider->Size.y, height);
    EXPECT_EQ(Host.Vibrations, 0);

    Arrive(2, 1, 90);
    EXPECT_THAT(Tower(1).BuildData.Builds, SizeIs(2));
    // Compared for equality, because the height has to return to its old value and not drift as
    // storeys come and go.
    EXPECT_EQ(Tower(1).Collider->Size.y, height);
    EXPECT_EQ(Tower(1).Top->Owner().Position().y, height);
    EXPECT_EQ(Host.Vibrations, 1);
}

TEST_F(Capture, KeepsThePartnersPathAndDropsItsOwn) {
    Play({{One}, {Two, 10}, {Two}, {Zero}});
    Link(1, 2);
    Link(2, 1);
    Link(2, 4);
    Link(3, 2);
    // Ten soldiers and the rest of 10 take 110 of the 115. The 5 left over show up neither in the
    // new owner's count nor in the rest.
    Arrive(1, 2, 115);

    EXPECT_THAT(std::tuple(Tower(2).MyGroupType(), Tower(2).Count(), Tower(2).HP), FieldsAre(One, 0, 10));
    EXPECT_EQ(Direction(1, 2), PathDirType::AtoB);
    EXPECT_EQ(Direction(2, 4), PathDirType::N);
    // Of four links two remain, from 1 to 2 and from 3 to 2. Those that began at the fallen tower
    // are gone, which also frees its exit.
    EXPECT_THAT(Lines(), SizeIs(2));
    EXPECT_EQ(Tower(2).ResidueExit(), 1);

    // The surviving paths change their meaning with the owner: tower 1 now reinforces tower 2,
    // while tower 3 attacks it.
    EXPECT_THAT(Ids(Tower(1).SelfAddPath()), ElementsAre(2));
    EXPECT_THAT(Ids(Tower(3).AttackPath()), ElementsAre(2));
    EXPECT_THAT(Ids(Tower(2).BeAttackPath()), ElementsAre(3));
    for (const int id : {1, 4}) EXPECT_THAT(Tower(id).BeAttackPath(), IsEmpty());
    EXPECT_THAT(Ids(PlayerAIServices::Instance().Player->MyBuilds), ElementsAre(1, 2));
    EXPECT_EQ(Tower(2).Top->ColorChangePart[0]->Properties.GetColor("_Color"),
              Battle().GetGroupColor(One, BattleServices::Light));
}

TEST_F(Capture, GivesTheTowerItsNewOwnersStrengthAndPace) {
    Load({{One}, {Two}, {One}});
    Player().AddRoleLevel(RoleType::Infantry, 2);
    Battle().SetIsADStart(true);
    Level().DoStartLevel(false);
    EXPECT_EQ(Tower(1).FightValue(), 30);

    // The raised level, worth 30 instead of 10, and the start boost belong to the side that earned
    // them, so neither may stay with the tower.
    Arrive(2, 1, 1000);
    EXPECT_EQ(Tower(1).FightValue(), 10);
    EXPECT_EQ(Tower(1).Interval(), 1);
}

TEST_F(Capture, TheFirstTutorialHearsOfAWeakenedTowerOnceAndOfItsFall) {
    // The inner assignment yields its value, so the guide is marked as running and as pending in
    // one go, before the battle starts.
    Guide.Pending = {Guide.Running = GuideType::FirstGame};
    Play({{One}, {Two}, {Zero}});
    Arrive(1, 3, 10);
    EXPECT_THAT(Guide.Accepted, IsEmpty());
    // These three blows make two reports, one for the weakening and one for the fall. The first
    // blow of 10 above made none.
    for (const int blow : {10, 10, 100}) Arrive(1, 3, blow);
    EXPECT_THAT(Guide.Accepted, ElementsAre(ElementsAre(8), ElementsAre(7)));
}

TEST_F(TowerLabel, ItsDotsFollowTheExitsAtOnce) {
    Play({{One, 10}, {Two}, {Zero}});
    const Com_BuildMeg& label = *Tower(1).MyUIBuildMeg;
    const auto dots = [&] {
        std::string shown;
        // Page is the index of the last visible dot, hence the inclusive bound. A white dot is a
        // free exit, written as o.
        for (int dot = 0; dot <= label.DotState->Page(); ++dot)
            shown += label.allLoader[dot]->Color() == kWhite ? "o" : "x";
        return shown;
    };
    EXPECT_EQ(dots(), "oo");
    Link(1, 2);
    EXPECT_EQ(dots(), "xo");
    Link(1, 3);
    // At 9 soldiers one exit remains for two paths. Removing one path therefore frees nothing, and
    // the dot stays x until the count reaches 30 and opens three exits.
    Tower(1).AddNumber(-1);
    EXPECT_EQ(dots(), "x");
    Paths().RemovePath(Tower(1), Tower(2));
    EXPECT_EQ(dots(), "x");
    EXPECT_FALSE(Tower(1).CanAddPath());
    Tower(1).AddNumber(21);
    EXPECT_EQ(dots(), "xoo");
}

TEST_F(TowerLabel, LeansWithItsTowerFiveSecondsAfterItIsSetUp) {
    Play({{One}, {Two}});
    const WorldPanel& panel = *Tower(1).MyUIBuildMeg->Panel;
    EXPECT_FALSE(panel.Leans);
    // The two runs end at 4.9 and 5.1 seconds, on either side of the five-second mark.
    Host.Run(4.9);
    EXPECT_FALSE(panel.Leans);
    Host.Run(0.2);
    EXPECT_TRUE(panel.Leans);
}

TEST_F(TowerLabel, ShowsTheCountAndHidesThePlainNeutralsDots) {
    Play({{One, 9, 10}, {Two}, {Zero}, {.Gain = TowerGainType::Attack}});
    EXPECT_EQ(Tower(1).MyUIBuildMeg->TextMeg->Text(), "9");
    // One production step brings the count from 9 to the limit of 10, where the label changes from
    // the number to a letter.
    Host.Run(1.1);
    EXPECT_EQ(Tower(1).MyUIBuildMeg->TextMeg->Text(), "m");

    EXPECT_EQ(Tower(4).MyUIBuildMeg->ShowDot->Page(), 1);
    EXPECT_EQ(Tower(3).MyUIBuildMeg->ShowDot->Page(), 0);
    Arrive(1, 3, 100);
    EXPECT_EQ(Tower(3).MyUIBuildMeg->ShowDot->Page(), 1);
}

}  // namespace
