/*
 * Uses the props in small battles and checks their effect on towers, soldiers and lines, both
 * while it lasts and after it has ended or the battle was reset. Use hands over one prop and
 * spends it at once, and Host.Run then moves the time on. Ice and darkness are read from the
 * materials of the tower pieces, and other effects are looked up by name in the scene, so these
 * tests depend on material property names as well as on the rules.
 */
#include "battle/props/PropServices.h"
#include "battle/support/BattleTest.h"
#include "battle/towers/Floor.h"
#include "config/tables/PropConfig.h"
#include "engine/render/Material.h"
#include "framework/events/EventServices.h"

using namespace engine;
using namespace testing;
using enum GroupType;
using enum PropType;

namespace {

/// The props that last do so for five seconds.
class Prop : public BattleTest {
protected:
    static PropServices& Props() { return PropServices::Instance(); }
    // The table numbers the props from 100 in the order of the enum, so the two have to change
    // together.
    static int IdOf(PropType type) { return 100 + static_cast<int>(type); }
    // A use that is refused leaves the prop just added in the player's possession, which is what
    // the checks on GetHavePropID rely on.
    static void Use(PropType type) {
        Props().AddProp(Pellory::Tables().At<Pellory::PropConfig>(IdOf(type)), 1);
        Props().UseProp(IdOf(type));
    }
    /// Of its pieces, how many have that value set in their material.
    static int PiecesWith(int tower, PropertyId value) {
        return static_cast<int>(std::ranges::count_if(Tower(tower).Pieces(), [value](const auto& piece) {
            return piece->ColorChangePart[0]->SharedMaterial().GetFloat(value) != 0;
        }));
    }
    static bool IsFieldDark() { return ShaderGlobals().IsKeywordEnabled("GLOBAL_COLOR_DARK"); }
    static bool IsShown(const char* effect) {
        const GameObject* root = GameObject::FindInScene("[Root]");
        return root->FindChild(fmt::format("{}@UiEffect", effect)) != nullptr;
    }
};

TEST_F(Prop, FreezeStopsASideAndThawsJustBeforeTheEnd) {
    // Side Two gets a mind here so that it would link tower 3 by itself; that no path appears
    // shows that the freeze stops its decisions too.
    Play({{One}, {Two}, {Two}}, R"({"Sides": {"Two": {"AILevel": 1}}})");
    Link(2, 1);
    Use(Freeze);
    Tower(3).AddNumber(5);
    Host.Run(3.5);
    EXPECT_THAT(Soldiers(), IsEmpty());
    EXPECT_FALSE(Tower(3).HavePath());
    EXPECT_EQ(PiecesWith(3, "_Vfx"), 4) << "a storey added since is frozen too";
    EXPECT_EQ(PiecesWith(1, "_Vfx"), 0);
    EXPECT_EQ(Lines().front().AnimaParam.x, 0);

    // Now 4.5 seconds in: the ice has gone from sight half a second before the freeze ends.
    Host.Run(1);
    EXPECT_FALSE(Tower(2).LooksIced());
    Use(Freeze);
    EXPECT_TRUE(Tower(2).LooksIced());
    // Counted from the second use, 4.5 seconds again fall into the thaw, so the line drawn next
    // begins in that half second. The 3 seconds after it pass the end.
    Host.Run(4.5);
    Link(1, 2);
    EXPECT_THAT(Soldiers(), IsEmpty());
    Host.Run(3);
    EXPECT_THAT(Soldiers(), Contains(Field(&RoleAI::MyGroupType, Two)));
    EXPECT_THAT(Lines(), Each(Field(&ConnectLineData::isIce, false))) << "also one drawn during the thaw";
}

TEST_F(Prop, FreezeIcesTheLinesOfTheFrozenSideAlone) {
    Play({{One}, {Two}, {Zero}});
    Link(1, 3);
    Link(2, 3);
    Use(Freeze);
    EXPECT_THAT(Lines(), ElementsAre(Field(&ConnectLineData::isIce, false), Field(&ConnectLineData::isIce, true)));
    EXPECT_EQ(Lines().front().AnimaParam.x, ConnectLineData::RunSpeed);
}

TEST_F(Prop, IceStaysNeitherOnACapturedTowerNorInThePools) {
    Play({{One}, {Two, 20}, {Two, 20}});
    Link(3, 1);
    Use(Freeze);
    Host.Step(3);
    // A strength of 1000 is worth 100 soldiers against the 20 inside, so this single arrival
    // captures the tower.
    Arrive(1, 2, 1000);
    Host.Run(1.2);
    EXPECT_EQ(Tower(2).Count(), 1);
    EXPECT_EQ(Tower(2).Top->ColorChangePart[0]->Properties.GetFloat("_MixStr"), 0);

    Battle().ResetGame();
    // Drawn after the reset, so that a line that was iced before would show it if it kept its
    // state.
    Link(1, 3);
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(PiecesWith(id, "_Vfx"), 0);
    EXPECT_EQ(Lines().front().AnimaParam.x, ConnectLineData::RunSpeed);
}

TEST_F(Prop, HasteAndSlownessChangeThePaceOfOneSideAndItsLines) {
    Content.PatchTuning("GameContentValueConfig", R"({"ActivityTimeConfig": {"Normal": [0.1, 0.25, 3]}})");
    Play({{One, 20, 20}, {Two, 20, 20}, {Zero, 20}});
    Link(1, 3);
    // An interval is one second as a rule: haste halves it to 0.5 for the player and slowness
    // doubles it to 2 for the foe.
    Use(SoldierTime);
    Use(SlowDown);
    EXPECT_FLOAT_EQ(Tower(1).Interval(), 0.5f);
    EXPECT_FLOAT_EQ(Tower(2).Interval(), 2);
    // This line is drawn after both props were used and that of tower 1 before, so the rate has to
    // reach existing lines and new ones alike.
    Link(2, 3);
    EXPECT_THAT(Lines(), ElementsAre(Field(&ConnectLineData::addRate, 1.5f), Field(&ConnectLineData::addRate, 0)));

    Host.Run(5.1);
    EXPECT_THAT(Lines(), Each(Field(&ConnectLineData::addRate, 1)));
    for (const int id : {1, 2}) EXPECT_FLOAT_EQ(Tower(id).Interval(), 1);
}

TEST_F(Prop, TheAwardLastsAsLongAsTheBattle) {
    Play({{One}, {Two}});
    Use(Award);
    Use(Award);
    // Longer than the five seconds of the timed props. Two uses still give a rate of 2, as they do
    // not add up, and only the reset ends it.
    Host.Run(6);
    EXPECT_EQ(Props().PropGoldRate, 2);
    Battle().ResetGame();
    EXPECT_EQ(Props().PropGoldRate, 1);
}

TEST_F(Prop, AShieldSwallowsFoesAndStandsAgainWhenRenewed) {
    Play({{One, 5, 20}, {Two}, {One}});
    Use(Invincible);
    GameObject& shield = *GameObject::FindInScene("[Root]")->FindChild("Prop_hudun@UiEffect");
    // The value is 1 while the shield stands and falls below 0 as it sinks away.
    const auto risen = [&] {
        return shield.FindComponentInChildren<MeshRenderer>()->SharedMaterial().GetFloat("_Move");
    };
    const float height = shield.LocalScale().y;
    Arrive(2, 1, 1000);
    // The foe's 1000 vanishes in the shield, while the friend's adds 100 soldiers to the 5 inside
    // and is cut off at the tower's limit of 20.
    Arrive(3, 1, 1000);
    EXPECT_EQ(Tower(1).Count(), 20);
    EXPECT_GT(shield.LocalScale().y, height);

    Host.Run(4.8);
    EXPECT_LT(risen(), 0);
    Use(Invincible);
    // That is 7.8 seconds after the first use, so the shield stands by the second alone; 2.1 more
    // make 5.1 since the renewal, and it is gone.
    Host.Run(3);
    EXPECT_EQ(risen(), 1);
    Host.Run(2.1);
    EXPECT_FALSE(IsShown("Prop_hudun"));
    Arrive(2, 1, 10);
    EXPECT_EQ(Tower(1).Count(), 19);
}

TEST_F(Prop, MightStrengthensSoldiersAndLeavesALostTower) {
    Play({{One}, {Two, 30}, {One}});
    Link(1, 2);
    Use(SoldierFighting);
    // One link is made before the prop and one after, and the first soldier of either is worth 20
    // in place of 10.
    Link(3, 2);
    Host.Run(1.1);
    EXPECT_THAT(Soldiers(), ElementsAre(Field(&RoleAI::HP, 20), Field(&RoleAI::HP, 20)));

    // The captured tower loses the strength at once, but the effect stays in the scene because
    // tower 1 still has it.
    Arrive(2, 3, 1000);
    EXPECT_FALSE(Tower(3).PropEffect.HaveRoleFightingRate());
    EXPECT_TRUE(IsShown("Prop_attackup"));
    Host.Run(4);
    EXPECT_FALSE(Tower(1).PropEffect.HaveRoleFightingRate());
    EXPECT_FALSE(IsShown("Prop_attackup"));
}

TEST_F(Prop, AConversionHoldsTheBattleInTheDarkWhileTheLabelPops) {
    for (const auto& [prop, gain] :
         {std::pair(BuildOneToA, TowerGainType::Attack), {BuildOneToD, TowerGainType::Defence}}) {
        // Tower 1 has the gain already and tower 2 is a foe's, which leaves tower 3 as the only
        // one to convert. It alone stays bright while the others darken.
        Play({{.Side = One, .Gain = gain}, {Two}, {One}});
        Use(prop);
        EXPECT_EQ(Tower(3).BuildData.TowerType, gain);
        EXPECT_TRUE(Battle().IsPause() && IsFieldDark());
        EXPECT_EQ(PiecesWith(1, "GLOBAL_COLOR_DARK"), 3);
        EXPECT_EQ(PiecesWith(3, "GLOBAL_COLOR_DARK"), 0);
        Host.Run(3);
        EXPECT_FALSE(Battle().IsPause() || IsFieldDark() || Props().HaveUseProp(IdOf(prop)));
        EXPECT_EQ(PiecesWith(1, "GLOBAL_COLOR_DARK"), 0);

        Use(prop);
        EXPECT_FALSE(Battle().IsPause()) << "with no tower left to convert";
        // The prop is spent even though there was nothing to convert.
        EXPECT_THAT(Props().GetHavePropID(), IsEmpty());
    }
}

TEST_F(Prop, AConversionThatIsInterruptedLeavesNoPauseBehind) {
    Play({{One}, {Two}, {One}});
    Use(BuildOneToA);
    // Comes while the first conversion still holds the battle, and has to convert the other tower
    // without adding a pause that nobody lifts.
    Use(BuildOneToA);
    for (const int id : {1, 3}) EXPECT_EQ(Tower(id).BuildData.TowerType, TowerGainType::Attack);
    Use(BuildOneToD);
    Use(BuildOneToD);
    Host.Run(3);
    EXPECT_FALSE(Battle().IsPause() || IsFieldDark());

    Use(BuildOneToA);
    Battle().ResetGame();
    EXPECT_FALSE(Battle().IsPause() || IsFieldDark());
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(PiecesWith(id, "GLOBAL_COLOR_DARK"), 0);
    // Nothing is checked after this: it lets the time of the interrupted conversion run out on a
    // battle that has been reset.
    Host.Run(3);
}

TEST_F(Prop, IsSpentOnlyWhenOwnedAndWithSomebodyToActOn) {
    Play({{One}, {Zero}});
    Props().UseProp(IdOf(Award));
    EXPECT_EQ(Props().PropGoldRate, 1);
    // The only other tower is neutral, so Freeze and SlowDown find no foe and are kept. Award
    // needs none and is the one use counted.
    Use(Freeze);
    Use(SlowDown);
    Use(Award);
    EXPECT_THAT(Props().GetHavePropID(), ElementsAre(IdOf(Freeze), IdOf(SlowDown)));
    EXPECT_THAT(Player().HaveProp.Value(), SizeIs(2));
    EXPECT_EQ(Player().CurLevelUsedProp.Value(), 1);
    EXPECT_EQ(Ports.Achievements[AchievementType::UseProp], 1);
}

TEST_F(Prop, FreezeAndSlownessFallOnlyOnASideThatStillHoldsATower) {
    Play({{One}, {Two}, {Three}, {Zero}});
    Arrive(1, 3, 1000);
    // Repeated because a single use could fall on Two even if Three, which has just lost its only
    // tower, were still considered.
    for (int use = 0; use < 6; ++use) {
        Use(Freeze);
        Use(SlowDown);
        ASSERT_TRUE(Tower(2).PropEffect.IsIce) << "use " << use;
        ASSERT_GT(Tower(2).PropEffect.timeRate.y, 0) << "use " << use;
        Host.Run(5.1);
    }

    Arrive(1, 2, 1000);
    // Were the battle already over, that alone could explain why the next two props are refused.
    ASSERT_FALSE(Level().IsDecided());
    Use(Freeze);
    Use(SlowDown);
    EXPECT_THAT(Props().GetHavePropID(), ElementsAre(IdOf(Freeze), IdOf(SlowDown)));
    // Six rounds of two props; the two refused at the end are not counted.
    EXPECT_EQ(Player().CurLevelUsedProp.Value(), 12);
}

TEST_F(Prop, OneWonByAnAdvertIsListedAtOnceAndShownOnlyInItsBattle) {
    Play({{One}, {Two}});
    int listings = 0;
    EventServices::AddListener(CustomEvent::CustomEventType::UpdateProp, EventCallBack<>([&] { ++listings; }));
    Props().GetRandomProp();
    EXPECT_EQ(listings, 1);
    Host.Run(0.6);
    EXPECT_EQ(TimesOpened("UIPropMegController"), 1);

    Props().GetRandomProp();
    // The window follows a little after the prop is won, so leaving the battle in between must
    // keep it from opening.
    Game.RecycleResources(true);
    Host.Run(0.6);
    EXPECT_EQ(TimesOpened("UIPropMegController"), 1);
}

}  // namespace
