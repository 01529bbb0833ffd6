/*
 * Follows a player's data through spending, upgrades, skins, goals and daily rewards. SaveAndStart
 * in the middle of a test shows that a state survives in the save and not just in memory. Effects
 * on the rest of the game are read from Ports, which records what the player data reports. The
 * suites are aliases of one fixture.
 */
#include "config/tables/SignInConfig.h"
#include "data/ADDataServices.h"
#include "fixtures/DataTest.h"
#include "framework/events/EventServices.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

using StartUp = DataTest;
using Economy = DataTest;
using Troops = DataTest;
using Skins = DataTest;
using Progress = DataTest;
using DailyRewards = DataTest;

TEST_F(StartUp, APlayerIsNewOnceAndCountsAsNewForADay) {
    EXPECT_TRUE(Player().IsNewPlayer());
    // Being new ends with the first session, while counting as new depends on the clock: it still
    // holds at 23 hours and ends at 24.
    Host.SkipTime(23h);
    SaveAndStart();
    EXPECT_FALSE(Player().IsNewPlayer());
    EXPECT_TRUE(Player().CheckNewPlayer());
    Host.SkipTime(1h);
    EXPECT_FALSE(Player().CheckNewPlayer());
}

TEST_F(StartUp, AnOldSaveIsBroughtUpToDate) {
    StartFromSave(R"({"402": "[1, 1]", "400": "{\"Pikeman\": {\"ID\": 1, \"Level\": 4}}"})");
    // A list of the wrong length is replaced as a whole. Padding it would have given 1, 1, 0.
    EXPECT_THAT(Player().ShowADState.Value(), ElementsAre(0, 0, 0));
    // The saved level of 4 is reported at start, so the achievement catches up without a new
    // upgrade.
    EXPECT_EQ(Ports.Achievements[AchievementType::PikemanLevel], 4);

    // Versions compare part by part as numbers. As text, 0.10 would come before 0.9.
    EXPECT_TRUE(PlayerDataServices::CheckVersion("0.9", "0.10"));
    for (const char* old : {"0.7", "1.2", "0.6.1"}) EXPECT_FALSE(PlayerDataServices::CheckVersion(old, "0.7")) << old;
}

TEST_F(Economy, GoldIsSpentOnlyWhenItIsThere) {
    int refreshes = 0;
    EventServices::AddListener(CustomEvent::CustomEventType::RefreshGold, EventCallBack<>([&] { ++refreshes; }));
    Player().AddGold(50);
    // The player begins with 300, so he now has 350 and misses this price by one. The refused
    // spending must not reach the achievement, which ends at 350.
    EXPECT_FALSE(Player().UseGold(351));
    EXPECT_TRUE(Player().UseGold(350));
    EXPECT_EQ(Player().Gold.Value(), 0);
    EXPECT_EQ(refreshes, 1);
    // Gold that the player starts with is not counted as earned, so this is 50 and not 350.
    EXPECT_EQ(Ports.Achievements[AchievementType::GetGold], 50);
    EXPECT_EQ(Ports.Achievements[AchievementType::UseGold], 350);
}

TEST_F(Economy, AGoldPackPaysDoubleOnceAndAmountsStopAtTheLargestValue) {
    Content.SetTable("PayConfig", "Id,Reward \n 1,3 \n 2,2000000000");
    StartFromSave(R"({"201": 10002, "802": 0})");
    // The first purchase pays 1000, and from then on the pack is worth 500. The restart in between
    // proves that the used bonus is saved.
    Player().BuyStoreGold(1);
    SaveAndStart();
    EXPECT_EQ(Player().Gold.Value(), 1000);
    EXPECT_EQ(Player().GetStoreGold(1), 500);

    // The amount of pack 2 would not fit into an int, so it is held at INT_MAX. Adding it to the
    // 1000 already there must not wrap either.
    EXPECT_EQ(Player().GetStoreGold(2), INT_MAX);
    Player().BuyStoreGold(2);
    EXPECT_EQ(Player().Gold.Value(), INT_MAX);
}

TEST_F(Economy, PropsStackAndTheLastOneLeavesTheList) {
    Player().AddProp(105, 1);
    Player().AddProp(105, 1);
    // Using a prop that the player doesn't own changes nothing, neither the list nor the count of
    // 105.
    Player().UseProp(100);
    Player().UseProp(105);
    SaveAndStart();
    EXPECT_THAT(Player().HaveProp.Value(), ElementsAre(FieldsAre(105, 1)));
    Player().UseProp(105);
    // The last use removes the entry. It doesn't stay behind with a number of 0.
    EXPECT_THAT(Player().HaveProp.Value(), IsEmpty());
}

TEST_F(Economy, APackWithoutAdvertsSkipsTenADay) {
    // The automatic gold pack alone leaves adverts on. It takes the combined pack to turn them
    // off.
    Player().SetADState(PlayerDataServices::AutoGoldPack, 1);
    EXPECT_TRUE(Player().CanShowAD());
    Player().SetADState(PlayerDataServices::CombinedPack, 1);
    for (int skip = 0; skip < 10; ++skip) EXPECT_TRUE(Player().ConsumeFreeAd());
    SaveAndStart();
    EXPECT_FALSE(Player().CanShowAD());
    // The ten skips are used up and saved, so a restart brings none back. Adverts stay off all the
    // same, and a refresh restores the skips.
    EXPECT_FALSE(Player().ConsumeFreeAd());
    EXPECT_EQ(Player().IsNewDay.Value(), 1);
    Player().RefreshFreeShowAdCount();
    EXPECT_TRUE(Player().ConsumeFreeAd());
}

TEST_F(Economy, SuperRewardsComeByChanceUntilTheDaysAreUsedUp) {
    for (int draw = 0; draw < 500; ++draw) ASSERT_FALSE(ADDataServices::Instance().TryOpenSuperReward());
    // At a rate of 101 no draw can fail, which makes the outcome of a random draw certain enough
    // to test.
    Content.PatchTuning("GameADConfig", R"({"OpenSuperRewardRate": 101})");
    Start();
    ADDataServices& rewards = ADDataServices::Instance();
    for (int draw = 0; draw < 500; ++draw) ASSERT_TRUE(rewards.TryOpenSuperReward());
    // Draws alone used up nothing in 500 rounds; adding rewards does. Going one past the three
    // available leaves 0, not -1.
    rewards.AddSuperReward(4);
    EXPECT_FALSE(rewards.TryOpenSuperReward());
    EXPECT_THAT(rewards.GetResidueSuperReward(), FieldsAre(0, 3));
}

TEST_F(Troops, ARaiseReachesTheBattleWithItsSkinBonusAndTheAchievementWithout) {
    Ports.SkinBonuses[RoleType::Cavalry] = 2;
    Player().AddRoleLevel(RoleType::Cavalry, 3);
    // Level 1 plus 3 is 4, and the skin bonus of 2 makes 6 for the battle. The achievement and the
    // save keep the plain 4, or the bonus would be added again after each start.
    EXPECT_EQ(Ports.BattleLevels[RoleType::Cavalry], 6);
    EXPECT_EQ(Ports.Achievements[AchievementType::CavalryLevel], 4);
    SaveAndStart();
    EXPECT_EQ(Player().GetRoleLevel(RoleType::Cavalry), 4);
    EXPECT_EQ(Player().GetRoleLevel(RoleType::Infantry), 1);
}

TEST_F(Troops, NoMixOfUpgradesAndSkinsReachesPastTheTable) {
    Ports.SkinBonuses[RoleType::Infantry] = 35;
    Player().AddRoleLevel(RoleType::Infantry, 8);
    // The sum would overflow from level 9, so the raise has to be limited before or while it is
    // added.
    Player().AddRoleLevel(RoleType::Infantry, INT_MAX);
    EXPECT_EQ(Player().GetRoleLevel(RoleType::Infantry), 10);
    // Level 10 and a bonus of 35 would make 45, but the battle gets at most 39.
    EXPECT_EQ(Ports.BattleLevels[RoleType::Infantry], 39);
}

TEST_F(Troops, FiveAdvertUpgradesADayGoRoundTheTroops) {
    std::vector<int> offers;
    for (int upgrade = 0; upgrade < 5; ++upgrade) {
        EXPECT_TRUE(Player().CanUpgreadesRole(RoleType::Cavalry));
        Player().UpgreadesRole(RoleType::Cavalry);
        // The offer moves on by one and wraps after the third troop, whichever troop was upgraded.
        // Here it is Cavalry each time.
        Player().RefreshCurUpgradesType();
        offers.push_back(Player().CurUpGradesType.Value());
    }
    EXPECT_THAT(offers, ElementsAre(1, 2, 0, 1, 2));
    SaveAndStart();
    EXPECT_FALSE(Player().CanUpgreadesRole(RoleType::Cavalry));
    Player().RefreshUpgradesCount();
    EXPECT_TRUE(Player().CanUpgreadesRole(RoleType::Cavalry));
}

TEST_F(Skins, TheThirdAdvertUnlocksOneAndItIsNewUntilItIsWorn) {
    constexpr SkinType kClothes = SkinType::Clothes;
    EXPECT_EQ(Player().GetUseSkin(SkinType::Map), 201);
    // SetADCount counts one advert and returns true when that unlocks the skin. Clothes need
    // three, and the first two survive the restart below.
    EXPECT_FALSE(Player().SetADCount(kClothes, 101));
    EXPECT_FALSE(Player().SetADCount(kClothes, 101));
    SaveAndStart();
    EXPECT_TRUE(Player().GetSkinHaveAD(kClothes, 101));
    EXPECT_EQ(Player().GetSkinADTime(kClothes, 101), Host.Options.UnixTime);
    EXPECT_EQ(Player().GetRoleSKinNumber(), 0);

    EXPECT_TRUE(Player().SetADCount(kClothes, 101));
    EXPECT_EQ(Player().GetRoleSKinNumber(), 1);
    EXPECT_THAT(Player().GetNewSkinID(kClothes), ElementsAre(101));
    Player().SetUseSkin(kClothes, 101);
    SaveAndStart();
    // Putting on the same skin again, after a restart, must not report it as worn for the first
    // time once more.
    Player().SetUseSkin(kClothes, Player().GetUseSkin(kClothes));
    EXPECT_THAT(Ports.FirstWorn, ElementsAre(101));
    EXPECT_THAT(Player().GetNewSkinID(kClothes), IsEmpty());

    // The number of adverts depends on the slot: a map skin unlocks with the first.
    EXPECT_TRUE(Player().SetADCount(SkinType::Map, 202));
}

TEST_F(Progress, AGoalStopsAtItsTargetAndTutorialsKeepTheirStep) {
    EXPECT_FALSE(Player().ChangeAchievementItemValue(1, 600, 1000, false));
    // With true the 500 is not added to the 600, since 1100 would already have met the goal of
    // 1000. The next 700 passes it, and the stored value stops at 1000.
    EXPECT_FALSE(Player().ChangeAchievementItemValue(1, 500, 1000, true));
    EXPECT_TRUE(Player().ChangeAchievementItemValue(1, 700, 1000, false));
    Player().AddAchievementExp(130);
    Player().AddAchievementExp(-100);
    Player().SetGuideData(GuideType::TwoGame, 9, false);
    SaveAndStart();
    EXPECT_THAT(Player().GetAchievementItemMeg(1), FieldsAre(LocalAchievementItem::kFinished, 1000));
    EXPECT_EQ(Player().GetAchievementEXP(), 30);
    EXPECT_THAT(Player().GetGuideData(GuideType::TwoGame), Optional(FieldsAre(9, false)));
    EXPECT_EQ(Player().GetGuideData(GuideType::FirstGame), std::nullopt);
}

TEST_F(DailyRewards, TheCalendarWaitsForEachClaimAndRepeatsItsLastWeek) {
    std::vector<int> claimed;
    for (int day = 0; day < 16; ++day) {
        claimed.push_back(Player().GetCurSignInConfig().Id - 1000);
        Player().SignIn();
        // The second claim on a day has no effect, and neither does the second reset below, so the
        // calendar moves by one place a day.
        Player().SignIn();
        EXPECT_EQ(Player().CurSignInRate, day % 7 + 2);
        // After the seventh claim the rate is 8, one past the week, and the lookup must still find
        // a row.
        EXPECT_NO_THROW(Player().GetCurSignInConfig());
        if (day % 5 == 0) SaveAndStart();
        Player().ResetSignInData();
        Player().ResetSignInData();
        EXPECT_THAT(Player().SignInConfigs, SizeIs(7));
    }
    // The table covers two weeks. After its last row, 13, the calendar goes back to 7 and not to
    // 0.
    EXPECT_THAT(claimed, ElementsAreArray({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 7, 8}));

    Player().GetSignInReward(*Player().SignInConfigs.back(), true);
    // The 300 is still the starting gold, so the 16 sign-ins paid nothing by themselves.
    // GetSignInReward hands the reward out.
    EXPECT_EQ(Player().Gold.Value(), 300 + 280);
    EXPECT_THAT(Ports.Props, ElementsAre(Pair(100, 4)));
}

TEST_F(DailyRewards, TheLadderCountsTheDaysAdvertsAndStartsAgainFromItsFirstRung) {
    std::vector<std::pair<int, int>> claims;
    // An advert that was not watched to its end counts for nothing, and so the refreshes below
    // come to 12 and not 13.
    Player().ADTaskComplete(false);
    for (int watched = 1; watched <= 12; ++watched) {
        Player().ADTaskComplete(true);
        if (!Player().CanGetReward()) continue;
        claims.emplace_back(watched, Player().GetCurTaskGoldRewardNumber());
        Player().ChangeAdTask();
    }
    // The rungs are totals for the day, reached at 2, 5 and 9 adverts. Three more adverts open no
    // further rung.
    EXPECT_THAT(claims, ElementsAre(Pair(2, 200), Pair(5, 300), Pair(9, 400)));
    EXPECT_EQ(Ports.AdTaskRefreshes, 12);
    EXPECT_FALSE(Player().CheckHaveADTask());

    Player().ResetAdTaskData();
    // This moves to the second rung, with its target of 5, so that the next reset has something to
    // take back.
    Player().ChangeAdTask();
    EXPECT_EQ(Player().GetCurAdTaskMaxRate(), 5);
    Player().ResetAdTaskData();
    EXPECT_EQ(Player().GetCurAdTaskMaxRate(), 2);
}

}  // namespace
