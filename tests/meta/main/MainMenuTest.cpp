/*
 * Checks the main screen as a player meets it: the advert boost, the counting gold, the sliding
 * buttons, the soldier that turns under a drag, and the ladder of advert rewards. Many tests
 * interrupt something halfway, with a second gain, another window or a new day, and then call
 * Settle to see that the screen has recovered. Where an update must be immediate, no frame is run
 * between the change and the check.
 */
#include <gmock/gmock.h>

#include "battle/camera/CameraController.h"
#include "battle/state/BattleServices.h"
#include "game/GameCheats.h"
#include "game/GameController.h"
#include "meta/MainScreenTest.h"
#include "meta/main/UIMainController.h"
#include "meta/rewards/GoldServices.h"
#include "meta/skins/SkinServices.h"
#include "ui/UIServices.h"

using namespace testing;

namespace {

using MainMenu = MainScreenTest;
using AdvertLadder = MainScreenTest;

TEST_F(MainMenu, StartsABoostedBattleOnlyForAnAdvertWatchedToItsEnd) {
    Start();
    Press("Panel_Main/Btn_AdStart");
    SkipAdvert();
    // Settle expects the main screen alone, so a battle started by the skipped advert would fail
    // here.
    Settle();

    // The second tap must not set off another start: after the advert the battle is the one window
    // open.
    DoubleTap("Panel_Main/Btn_AdStart");
    WatchAdvert();
    Game.Wait(2);
    EXPECT_THAT(Game.State().windows, ElementsAre(UiEnum::Panel_Battle));
    EXPECT_TRUE(BattleServices::Instance().IsADStart);
    EXPECT_TRUE(Game.CanTap("Panel_Battle/Btn_Pause"));
}

TEST_F(MainMenu, ClosesTheBoostWhileThereIsNoAdvert) {
    Settings.Set("sandbox.adverts", "none");
    Start();
    Settle();
    EXPECT_FALSE(Game.CanTap("Panel_Main/Btn_AdStart"));
}

TEST_F(MainMenu, CountsUpToAWinsGoldAfterTheCoinsAndNeverPastTheGoldOwned) {
    Start();
    StartBattle();
    GameCheats::DOWin(true);
    Press("Panel_Victor/Btn_Back");
    AwaitWindow(UiEnum::Panel_Main);
    AwaitWindow(UiEnum::Panel_FlyItem);
    // The win's 100 gold is already owned, yet the counter must hold at 300 while the coins fly.
    EXPECT_EQ(TextOf("Panel_Main/Btn_Gold"), "300");

    // A second gain arrives in the middle of the count.
    std::vector<int> shown;
    // At 30 frames a second this covers a little over three seconds, and the second gain comes one
    // second in. The target moves from 300 + 100 = 400 to 400 + 250 = 650.
    for (int frame = 0; frame < 100; ++frame) {
        if (frame == 30) {
            Player().AddGold(250);
            UIMainController::Opened()->ShowFlyItem();
        }
        Game.Step();
        shown.push_back(std::stoi(TextOf("Panel_Main/Btn_Gold")));
        ASSERT_LE(shown.back(), Gold());
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // A value strictly between 300 and 400 proves that the number counts up instead of jumping.
    EXPECT_THAT(shown, Contains(AllOf(Gt(300), Lt(400))));
    EXPECT_EQ(shown.back(), 650);
    Settle();
}

TEST_F(MainMenu, EndsTheCountAsTheLastCoinLands) {
    Start();
    StartBattle();
    GameCheats::DOWin(true);
    Press("Panel_Victor/Btn_Back");
    AwaitWindow(UiEnum::Panel_FlyItem);
    const int before = std::stoi(TextOf("Panel_Main/Btn_Gold"));
    ASSERT_LT(before, Gold());
    Await("the coins", [] { return !IsOpen(UiEnum::Panel_FlyItem); });
    // Read in the very frame in which the coins' window is found closed, so a counter that lags
    // behind the last coin fails.
    EXPECT_EQ(TextOf("Panel_Main/Btn_Gold"), std::to_string(Gold()));
    Settle();
}

TEST_F(MainMenu, FollowsSpendingAndASaveFromElsewhereAtOnce) {
    Start();
    EXPECT_TRUE(IsRed("Panel_Main/Btn_PowerUp", "Hint"));
    // Leaves 300 - 290 = 10 gold, too little for a first upgrade at 200, so the hint must go out
    // along with the new number, without a frame in between.
    Player().UseGold(290);
    EXPECT_EQ(TextOf("Panel_Main/Btn_Gold"), "10");
    EXPECT_FALSE(IsRed("Panel_Main/Btn_PowerUp", "Hint"));

    // The value is put in place first and the call then announces the load, as when a save arrives
    // from elsewhere. 12345 is 12.345 thousand, shown with two decimals as 12.34K.
    Player().Gold.SetValue(12345);
    GameController::Instance().OnCloudLoadComplete();
    EXPECT_EQ(TextOf("Panel_Main/Btn_Gold"), "12.34K");
}

TEST_F(MainMenu, BringsItsButtonsBackThoughAMessageBoxOutlivesTheWindowThatSentThemAway) {
    Start();
    Press("Panel_Main/Btn_Gold");
    Press("Panel_GoldReward/Btn_Close");
    // Opened straight after the tap on close, so the box is still up when the window that hid the
    // buttons has gone.
    UIServices::Instance().ShowToast("Hello", true);
    Game.Wait(1);
    Press("Panel_WinMeg/Btn_OK");
    Settle();
}

TEST_F(MainMenu, TellsWhoeverWaitsForASlideInWhenTheNextWindowCutsItShort) {
    Start();
    UIMainController& main = *UIMainController::Opened();
    int told = 0;
    // The three calls follow each other without a frame, so each cuts short the one before. The
    // middle one's callback must still run, and just once: without it the waiter would hang, and
    // twice would make it carry on twice.
    ASSERT_TRUE(main.PlayTransition(false, nullptr));
    ASSERT_TRUE(main.PlayTransition(true, [&told] { ++told; }));
    ASSERT_TRUE(main.PlayTransition(false, nullptr));
    Settle();
    EXPECT_EQ(told, 1);
}

TEST_F(MainMenu, DoesNotReopenOverABattleStartedOnTheWayBackFromTheSkinShop) {
    Start();
    CameraController& camera = CameraController::Instance();
    camera.SetCamera(CameraType::SkinShop);
    Await("the camera", [&camera] { return !camera.OnChange; });
    camera.SetCamera(CameraType::Main);
    // One frame sets the camera moving back, so the battle is started in mid-move. When that move
    // ends, the main screen must not open on top of the battle.
    Game.Step();
    Press("Panel_Main/Btn_Start");
    Game.Wait(4);
    EXPECT_THAT(Game.State().windows, ElementsAre(UiEnum::Panel_Battle));
}

TEST_F(MainMenu, TurnsTheSoldierUnderADragAndLetsHimSwingBack) {
    Start();
    const auto angle = [] { return SkinServices::Instance().RoleOBJ().EulerAngles().y; };
    const float rest = angle();
    // The second round must reach the same angle as the first, which shows that no turn is left
    // over from the drag before.
    for (int drag = 0; drag < 2; ++drag) {
        Game.Down({300, 800});
        Game.Move({500, 800});
        // Brings the angle into one range whichever way it is written: 84.5 gives 264.5 - 360 =
        // -95.5, and -275.5 gives -95.5 as well.
        EXPECT_NEAR(std::remainder(angle() + 180, 360), -95.5, 0.5);
        Game.Up();
        Game.Wait(0.4);
        EXPECT_NEAR(angle(), rest, 0.1);
    }
}

TEST_F(MainMenu, ShowsOnlyTheSettingsInItsColumnWhenTheOtherFeaturesAreSwitchedOff) {
    Settings.Set("switch.HideNowFunc", "true");
    Start();
    EXPECT_TRUE(Game.CanTap("Panel_Main/ListLeftUpBtns/0"));
    EXPECT_FALSE(Game.CanTap("Panel_Main/ListLeftUpBtns/1"));
}

TEST_F(MainMenu, ShowsANewDayThatBeginsWhileItIsOpen) {
    const std::string task = "Panel_Main/Btn_AdTask", boost = "Panel_Main/Btn_AdStart";
    const std::string calendar = "Panel_Main/ListLeftUpBtns/1", achievements = "Panel_Main/ListLeftUpBtns/2";
    // Twelve seconds before the game day turns, with the day's ladder climbed, its sign-in claimed, the goal of the
    // days played in progress and the free adverts of the no-adverts pack used up.
    Host.SkipTime(std::chrono::days(1) - std::chrono::seconds(12));
    StartFromSave(R"({"109": 20270115, "808": "{\"CurIndex\": 3, \"CurRate\": 9}",
                      "814": "{\"CanSign\": 0, \"SignInId\": 1000}",
                      "409": "{\"10001\": {\"GetSate\": 0, \"Value\": 0}}", "402": "[1, 0, 0]", "819": 0})");
    EXPECT_FALSE(Game.CanTap(task));
    EXPECT_FALSE(IsRed(calendar, "ShowHiont"));
    EXPECT_FALSE(IsRed(achievements, "ShowHiont"));
    EXPECT_FALSE(IsRed(boost, "Vip"));

    // Fifteen seconds outlast the twelve left in the day, so midnight falls within the wait at the
    // latest, with the main screen open.
    Game.Wait(15);
    ASSERT_EQ(Player().LastPlayGameDay.Value(), 20270116);
    EXPECT_TRUE(Game.CanTap(task));
    // The ladder had been climbed to its end, so a count of 0 towards the first rung shows that it
    // was reset and not merely shown again.
    EXPECT_EQ(TextOf(task + "/Pro_TaskRate"), "0/2");
    EXPECT_FALSE(IsRed(task, "hint"));
    EXPECT_TRUE(IsRed(calendar, "ShowHiont"));
    EXPECT_TRUE(IsRed(achievements, "ShowHiont"));
    EXPECT_TRUE(IsRed(boost, "Vip"));
    EXPECT_EQ(TextOf(boost + "/Text_Count"), "10");
}

TEST_F(AdvertLadder, PaysEachRungOnceAndStartsAgainTheNextDay) {
    // Two rungs: two adverts pay 3 times the level's 100 gold, and three adverts pay 5 times. The
    // adverts are counted across the rungs, so the third one of the day completes the second rung.
    Content.SetTable("ADTaskConfig", "Id,Index,AdCount,GoldMultiple\n1,0,2,3\n2,1,3,5");
    const std::string task = "Panel_Main/Btn_AdTask";
    // Checks the button's title before pressing it. The double tap shows that a rung is paid once,
    // and Settle that the counter agrees with the gold owned.
    const auto claim = [&](const std::string& title) {
        Press(task);
        AwaitWindow(UiEnum::Panel_GoldReward);
        EXPECT_EQ(TextOf("Panel_GoldReward/Btn_OK"), title);
        DoubleTap("Panel_GoldReward/Btn_OK");
        Settle();
    };
    Start();
    TakeGoldOffer();
    // After one advert of two the window has nothing to give, and closing it must leave just the
    // advert's own 200.
    claim("OK!");
    EXPECT_EQ(TextOf(task + "/Pro_TaskRate"), "1/2");
    EXPECT_FALSE(IsRed(task, "hint"));
    EXPECT_EQ(Gold(), 300 + 200);

    TakeGoldOffer();
    EXPECT_TRUE(IsRed(task, "hint"));
    claim("Claim");
    QuitAndStart();
    // Two adverts at 200 and the first rung's 300 on top of the starting gold: 300 + 400 + 300 =
    // 1000.
    EXPECT_EQ(Gold(), 300 + 2 * 200 + 300);
    EXPECT_EQ(TextOf(task), "X500");
    EXPECT_EQ(TextOf(task + "/Pro_TaskRate"), "2/3");

    TakeGoldOffer();
    claim("Claim");
    // The third advert and the second rung bring it to 300 + 600 + 300 + 500 = 1700, and with no
    // rung left the button goes away until the next day.
    EXPECT_EQ(Gold(), 300 + 3 * 200 + 300 + 500);
    EXPECT_FALSE(Game.CanTap(task));

    QuitAndStart(1);
    EXPECT_EQ(TextOf(task), "X300");
    EXPECT_EQ(TextOf(task + "/Pro_TaskRate"), "0/2");
}

}  // namespace
