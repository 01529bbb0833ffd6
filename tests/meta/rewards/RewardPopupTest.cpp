/*
 * Checks what the reward popup pays, when it pays and that it pays once, whether it is left by a
 * button, an advert, a pause, a quit or a kill. Most tests open the popup through Offer or through
 * a won battle, tap a button, let things settle and compare the gold with the starting 300.
 * QuitAndStart leaves the game in order, while Start alone drops the running game, so what follows
 * it shows what had already been saved. The last tests cover daily gold, a directly granted award
 * and the flying icons.
 */
#include <gmock/gmock.h>

#include "battle/props/PropServices.h"
#include "config/tables/PropConfig.h"
#include "game/GameCheats.h"
#include "meta/MainScreenTest.h"
#include "meta/rewards/AwardServices.h"
#include "meta/rewards/GoldServices.h"
#include "meta/rewards/UIFlyItemController.h"
#include "ui/UIServices.h"

using namespace testing;
using enum RewardState;

namespace {

constexpr int kFreeze = 100;
const std::string kAdvert = "Btn_AdGetReward";

class RewardPopup : public MainScreenTest {
protected:
    // Opens the popup directly with 70 gold and three props, so one grant is easy to tell in
    // either total. The callback counts how often the popup reports that it closed.
    void Offer(RewardState state) {
        const auto items = PropServices::GetItems({{Pellory::kGoldItemId, 70}, {kFreeze, 3}});
        UIServices::Instance().OpenGoldReward(state, false, items, [this] { ++Closings; });
    }
    int Props() const { return Game.State().props.ValueOr(kFreeze, 0); }

    int Closings = 0;
};

TEST_F(RewardPopup, GrantsWhatEachButtonOfEachStateStandsForOnceUnderADoubleTap) {
    const struct {
        RewardState State;
        std::string Button;
        // How many times the offered items are granted by this row: 2 means 140 gold and six
        // props. The order of the rows matters, because the advert task rows depend on the adverts
        // watched in the rows before them.
        int Times;
    } cases[] = {
        {AdvertGold, "Btn_Close", 0},
        {AdvertGold, kAdvert, 1},
        {SuperReward, "Btn_Close", 0},
        {SuperReward, kAdvert, 1},
        {AutoGold, "Btn_Close", 1},
        {AutoGold, "Btn_OK", 1},
        {AdvertTask, "Btn_Close", 1},
        {AdvertTask, "Btn_Close", 0},  // The two adverts above pay one rung.
        {AdvertTask, "Btn_OK", 0},
        {AchievementAward, "Btn_Close", 0},
        {AchievementAward, "Btn_Text_1", 1},
        {AchievementAward, kAdvert, 2},
        {SignIn, "Btn_Close", 1},
        {SignIn, "Btn_Text_1", 1},
        {SignIn, kAdvert, 2},
        {AchievementPreview, "Btn_Close", 0},
        {AchievementPreview, "Btn_OK", 0},
    };
    Start();
    int granted = 0;
    for (const auto& [state, button, times] : cases) {
        SCOPED_TRACE(fmt::format("state {}, {}", static_cast<int>(state), button));
        Closings = 0;
        Offer(state);
        DoubleTap("Panel_GoldReward/" + button);
        if (button == kAdvert) WatchAdvert();
        Settle();

        granted += times;
        // The totals run on from row to row, so a wrong one would spoil the rows after it; the
        // assertion stops at the first.
        ASSERT_EQ(Gold(), 300 + 70 * granted);
        ASSERT_EQ(Props(), 3 * granted);
        EXPECT_EQ(Closings, 1);
    }

    // The same totals after a restart show that the grants were saved and not just displayed.
    QuitAndStart();
    EXPECT_EQ(Gold(), 300 + 70 * granted);
    EXPECT_EQ(Props(), 3 * granted);
}

TEST_F(RewardPopup, StaysOpenAndGrantsNothingWhenTheAdvertIsCutShort) {
    Start();
    Press("Panel_Main/Btn_Gold");
    Press("Panel_GoldReward/Btn_AdGetReward");
    SkipAdvert();
    // The popup must still be there to be closed, and closing it must not pay what the skipped
    // advert did not earn.
    Press("Panel_GoldReward/Btn_Close");
    Settle();
    EXPECT_EQ(Gold(), 300);
}

TEST_F(RewardPopup, DoesNotLetTheAdvertOfOneRewardClaimTheNext) {
    Start();
    Offer(AdvertGold);
    Press("Panel_GoldReward/Btn_AdGetReward");
    // The popup closes while its advert is still running, and a preview takes its place in the
    // same panel. The finished advert must not count for the preview, so the gold stays at 300.
    UIServices::Instance().CloseWindow(UiEnum::Panel_GoldReward);
    Offer(AchievementPreview);
    WatchAdvert();
    Press("Panel_GoldReward/Btn_OK");
    Settle();
    EXPECT_EQ(Gold(), 300);
}

TEST_F(RewardPopup, OffersGoldForAnAdvertFiveTimesADay) {
    Start();
    for (int left = 5; left > 0; --left) {
        Press("Panel_Main/Btn_Gold");
        EXPECT_EQ(TextOf("Panel_GoldReward/Text_DesBg"), fmt::format("Left today: {}/5", left));
        DoubleTap("Panel_GoldReward/Btn_AdGetReward");
        WatchAdvert();
        Settle();
    }
    EXPECT_EQ(Gold(), 300 + 5 * 200);

    Press("Panel_Main/Btn_Gold");
    EXPECT_EQ(TextOf("Panel_GoldReward/Text_DesBg"), "Left today: 0/5");
    // Waits before asking, so a button that turns up late is caught too.
    Game.Wait(1.5);
    EXPECT_FALSE(Game.CanTap("Panel_GoldReward/Btn_AdGetReward"));

    // The argument is the number of days that pass before the next start, and one day restores the
    // full count.
    QuitAndStart(1);
    Press("Panel_Main/Btn_Gold");
    EXPECT_EQ(TextOf("Panel_GoldReward/Text_DesBg"), "Left today: 5/5");
}

TEST_F(RewardPopup, PaysAFreeAdvertOnceUnderADoubleTap) {
    Start();
    Player().SetADState(PlayerDataServices::NoAdvertsPack, 1);
    Press("Panel_Main/Btn_Gold");
    DoubleTap("Panel_GoldReward/Btn_AdGetReward");
    // No advert is watched here, since the free one pays directly. A second payment for the double
    // tap would make 700 gold and leave 8 free adverts.
    Settle();
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Player().FreeShowAdCount.Value(), 9);
}

TEST_F(RewardPopup, SavesGoldThatIsStillWaitingOutItsHalfSecond) {
    Start();
    Offer(AutoGold);
    Press("Panel_GoldReward/Btn_OK");
    // The button has been pressed but the 70 gold is not counted yet. Quitting in this gap must
    // still save it, which gives 370.
    EXPECT_EQ(Gold(), 300);
    QuitAndStart();
    EXPECT_EQ(Gold(), 370);

    Offer(AutoGold);
    Press("Panel_GoldReward/Btn_OK");
    // The same gap, now with the game sent to the background and brought back. Both the pause and
    // the end of the wait could pay, and 440 instead of 510 shows that just one did.
    engine::App().SetPaused(engine::PauseReason::Background, true);
    engine::App().SetPaused(engine::PauseReason::Background, false);
    Settle();
    EXPECT_EQ(Gold(), 440);
    Start();
    EXPECT_EQ(Gold(), 440);
}

/// Three levels on a layout that offers the super reward after every win.
class SuperReward : public RewardPopup {
protected:
    static constexpr int kGoldProp = 102;

    SuperReward() {
        Content.SetLayout(10005, R"({"Floor": ["...", ".2.", "...", "...", "...", "...", ".1.", "..."],
                                     "Sides": {"Two": {"AILevel": 0}},
                                     "Towers": {"1": {"Side": "One", "Count": 10}, "2": {"Side": "Two", "Count": 5}}})");
        // The three levels pay different coins, 100, 20 and 30, so a total tells which wins were
        // booked.
        Content.SetTable("LevelInfoConfig", R"(
            Id,    LevelIndex, LevelConfigId, HaveGroup, GroupLevel, Coins, LostTips, Upgrades
            10001, 1,          10005,         0|2,       1|1,        100,   0|1,      0|2
            10002, 5,          10005,         0|2,       1|1,        20,    0|1,      0|2
            10003, 6,          10005,         0|2,       1|1,        30,    0|1,      0|2)");
    }

    /// Wins the battle, after using the gold prop when asked, and leaves the super reward by that button. Answers the
    /// gold that it listed.
    std::string WinAndTap(const std::string& button, bool isGoldPropUsed = false) {
        const std::string listed = Win(isGoldPropUsed);
        Tap(button);
        return listed;
    }
    /// The first half of that.
    std::string Win(bool isGoldPropUsed = false) {
        StartBattle();
        // The prop has to be used while the battle still runs, before the win is forced. One is
        // added and one used, so none should be left over.
        if (isGoldPropUsed) {
            PropServices::Instance().AddProp(Pellory::Tables().At<Pellory::PropConfig>(kGoldProp), 1);
            PropServices::Instance().UseProp(kGoldProp);
        }
        GameCheats::DOWin(true);
        AwaitWindow(UiEnum::Panel_GoldReward);
        EXPECT_THAT(Game.State().pause, Contains("UIGoldRewardController"));
        // Expects the full daily allowance, which holds because each test here takes the advert
        // with its last win. A test that wins again after an advert on the same day would fail
        // here.
        EXPECT_EQ(TextOf("Panel_GoldReward/Text_DesBg"), "Left today: 3/3");
        return TextOf("Panel_GoldReward/List_Reward/0/title");
    }
    /// The second half.
    void Tap(const std::string& button) {
        // The double tap must neither pay twice nor open the victory panel on the way back to the
        // main screen.
        DoubleTap("Panel_GoldReward/" + button);
        if (button == kAdvert) WatchAdvert();
        EXPECT_FALSE(IsOpen(UiEnum::Panel_Victor));
        AwaitWindow(UiEnum::Panel_Main);
        Settle();
    }
};

TEST_F(SuperReward, BooksTheWinWhetherItIsTakenOrNot) {
    Start();
    // The popup lists ten times the 100 coins of the level. Leaving it pays the plain 100.
    EXPECT_EQ(WinAndTap("Btn_Close"), "x1K");
    EXPECT_EQ(Gold(), 300 + 100);

    // No interstitial follows the advert, or the main screen would not come.
    WinAndTap(kAdvert);
    QuitAndStart();
    // The second level pays its 20 coins and the advert ten times as much on top, so the total is
    // 620.
    EXPECT_EQ(Gold(), 300 + 100 + 20 + 10 * 20);
    EXPECT_EQ(Game.State().level, 10003);
    EXPECT_EQ(Player().GetSuperReward(), 1);
}

TEST_F(SuperReward, PaysTheGoldPropsFactorOnTheLevelsCoinsHoweverItIsLeft) {
    Start();
    // The prop doubles the coins before the factor of ten: 2 * 100 * 10 is listed as x2K, and
    // closing still pays 200.
    EXPECT_EQ(WinAndTap("Btn_Close", true), "x2K");
    EXPECT_EQ(Gold(), 300 + 2 * 100);

    EXPECT_EQ(WinAndTap(kAdvert, true), "x400");
    QuitAndStart();
    EXPECT_EQ(Gold(), 300 + 2 * 100 + 2 * 20 + 10 * 2 * 20);
    EXPECT_EQ(Game.State().props.ValueOr(kGoldProp, 0), 0);
    EXPECT_EQ(Game.State().level, 10003);
}

TEST_F(SuperReward, IsBookedByAPauseWhileItWaitsAndPaidOnce) {
    Start();
    Win();
    // The pause books the win, and the Start after it drops the waiting popup. The 100 coins and
    // the next level must be there all the same.
    engine::App().SetPaused(engine::PauseReason::Background, true);
    Start();
    EXPECT_EQ(Gold(), 300 + 100);
    EXPECT_EQ(Game.State().level, 10002);

    for (const std::string& button : {std::string("Btn_Close"), kAdvert}) {
        SCOPED_TRACE(button);
        Win();
        // The pause has already booked the win when the button is tapped, so the button may add
        // only the advert's share. The first round pays 20, the second 30 and then 300.
        engine::App().SetPaused(engine::PauseReason::Background, true);
        engine::App().SetPaused(engine::PauseReason::Background, false);
        Tap(button);
    }
    QuitAndStart();
    EXPECT_EQ(Gold(), 300 + 100 + 20 + 30 + 10 * 30);
    // The last level of the table has been won, and the level stays there.
    EXPECT_EQ(Game.State().level, 10003);
}

using DailyGold = MainScreenTest;

TEST_F(DailyGold, PaysOnceOnPurchaseAndThenOnceADay) {
    Start();
    GoldServices::Instance().SetAutoGold();
    // The second call must not pay again: 300 and one daily 500 make 800.
    GoldServices::Instance().SetAutoGold();
    Settle();
    EXPECT_EQ(Gold(), 800);

    QuitAndStart(1);
    Press("Panel_GoldReward/Btn_OK");
    Settle();
    // Another start on the same day must not bring the daily gold a second time.
    QuitAndStart();
    Settle();
    EXPECT_EQ(Gold(), 1300);
}

TEST_F(DailyGold, WaitsUnclaimedThroughAQuitAndAKill) {
    Start();
    GoldServices::Instance().SetAutoGold();
    QuitAndStart(1);
    AwaitWindow(UiEnum::Panel_GoldReward);
    QuitAndStart();
    AwaitWindow(UiEnum::Panel_GoldReward);
    // After the quit above, this is the kill: a pause and then a start without quitting. The
    // reward must come back after both, and is paid only when its button is pressed.
    engine::App().SetPaused(engine::PauseReason::Background, true);
    Start();
    Press("Panel_GoldReward/Btn_OK");
    Settle();
    EXPECT_EQ(Gold(), 1300);
    QuitAndStart();
    Settle();
    EXPECT_EQ(Gold(), 1300);
}

TEST_F(RewardPopup, IsNotNeededForAnAwardGrantedDirectly) {
    Start();
    AwardServices::Instance().GetAward(1, 3);
    Settle();
    // The second argument multiplies the whole award, gold and prop alike.
    EXPECT_EQ(Gold(), 300 + 3 * 500);
    EXPECT_EQ(Props(), 3);
}

using FlyingIcons = MainScreenTest;

TEST_F(FlyingIcons, CompleteOnceWhenTheLastHasLandedThoughMoreJoinOnTheWay) {
    Start();
    int landings = 0;
    const auto fly = [&landings] {
        UIFlyItemController::Open().Fly(100, 900, 600, 100, "ui://Public/jinbi", -70, 70, 7, FlyItem::kNoSound,
                                        [&landings] { ++landings; });
    };
    fly();
    Game.Wait(0.9);
    // Joins a second batch of seven while the first is on its way. Both pass a callback, yet one
    // landing is reported for the two together.
    fly();
    Game.Wait(0.6);
    EXPECT_EQ(landings, 0);
    // The icons fly above the main screen and must not block its buttons.
    EXPECT_TRUE(Game.CanTap("Panel_Main/Btn_Start"));
    Settle();
    EXPECT_EQ(landings, 1);

    fly();
    Settle();
    EXPECT_EQ(landings, 2);
    // The third flight reuses icons: two overlapping batches of seven needed 14, and new ones
    // would make 21.
    EXPECT_EQ(UIServices::Instance().GetWindow(UiEnum::Panel_FlyItem)->Content().ChildCount(), 14);
}

}  // namespace
