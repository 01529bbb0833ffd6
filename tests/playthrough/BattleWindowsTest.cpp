/*
 * Plays battles into their result window or the pause menu by pressing the game's own widgets,
 * then checks the gold, the level, the towers and the list of pause holders. Fight() opens a
 * battle and Decide() settles it at once. In Victory, Win() has to come before
 * ExpectBookedOnceWith(), because it notes the gold against which the payment is measured. Several
 * tests restart the game halfway, so that they see what was saved and not only what was in memory.
 */
#include "audio/AudioServices.h"
#include "battle/camera/CameraController.h"
#include "battle/ports/ReturnQueue.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/BuildServices.h"
#include "battle/towers/Com_BuildMeg.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/Stage.h"
#include "framework/Port.h"
#include "playthrough/BattlePlay.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kCavalryTipText = 100060;
constexpr int kPikemanTipText = 100059;
constexpr const char* kMultiply = "Panel_Victor/Btn_GetAdReward";

/// How much of a tower's label, and of the HUD's top, shows over the field.
float LabelAlpha(int tower) {
    return BuildServices::Instance().GetBuildAI(tower)->MyUIBuildMeg->Alpha();
}
float HudAlpha() {
    return playtest::FindWidget("Panel_Battle/Group_Top")->Alpha();
}

class Victory : public BattlePlay {
protected:
    // The gold is read after the battle has begun and before it is decided, so the later
    // difference holds only what the result pays.
    void Win() {
        Fight();
        _goldBefore = Gold();
        Decide(true);
    }
    // The tap follows the match directly, because the text changes again as soon as the arrow
    // enters the next segment.
    void StopTheArrowAt(const std::string& prize) {
        Await("the arrow", [&] { return TextOf(kMultiply) == prize; });
        Game.Tap(kMultiply);
    }
    // The extra second after the main screen takes touches gives a second payment time to arrive,
    // so that it would show in the difference.
    void ExpectBookedOnceWith(int gold) {
        AwaitMainScreen();
        Await("touches", [] { return Stage::Main().IsTouchable(); });
        Game.Wait(1);
        EXPECT_EQ(Gold() - _goldBefore, gold);
        EXPECT_EQ(Game.State().level, 10002);
    }

private:
    // Replaced only by Win(). A second check after a restart therefore still measures from before
    // the battle, and a payment repeated on loading would be seen.
    int _goldBefore = 0;
};

TEST_F(Victory, PaysOnceUnderADoubleTap) {
    Win();
    EXPECT_EQ(TextOf("Panel_Victor/Com_Item/1"), "X 100");
    const Vec2 button = playtest::ScreenBounds(*playtest::FindWidget("Panel_Victor/Btn_Back")).Centre();
    // A drag from a point to itself is a tap by position. The centre is worked out once
    // beforehand, so the second tap does not depend on finding the button again after the first.
    for (int tap = 0; tap < 2; ++tap) Game.Drag(button, button);
    ExpectBookedOnceWith(100);
}

TEST_F(Victory, TheArrowSweepsToAndFroOverEveryMultiplier) {
    Win();
    Await("the arrow", [] { return TextOf(kMultiply) != "100"; });
    // The reward of 100 is shown times 2, 3 and 5. The text does not change where the arrow turns,
    // so 200 and 500 come once in a round trip and 300 twice: four segments a round, and two and a
    // half rounds in these ten.
    for (const char* prize : {"200", "300", "500", "300", "200", "300", "500", "300", "200", "300"}) {
        const std::string shown = TextOf(kMultiply);
        EXPECT_EQ(shown, prize);
        Await(
            "the next segment", [&] { return TextOf(kMultiply) != shown; }, 1);
    }
}

TEST_F(Victory, AnAdvertMultipliesTheGoldByWhatTheArrowShows) {
    Win();
    StopTheArrowAt("500");
    WatchAdvert();
    // The button must be dead after the advert, or the gold could be multiplied again.
    EXPECT_FALSE(Game.CanTap(kMultiply));
    ExpectBookedOnceWith(500);
}

TEST_F(Victory, AQuitOrAKillJustAfterTheAdvertKeepsItsGoldAndTheWinTogether) {
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed" : "quit");
        Fight();
        Decide(true);
        StopTheArrowAt("500");
        // Must be read before the plain win is booked. Then the full 500 counts: 100 from the
        // plain win and 400 as the advert's extra, which is why the wait below asks for more than
        // 100.
        const int before = Gold();
        // The advert pauses the game, which books the plain win as it begins.
        Await("the advert's extra", [&] { return Gold() - before > 100; });
        Game.Step(10);
        if (isKilled) {
            // A killed game gets no orderly quit, so whatever the pause has saved is all that the
            // next start can find.
            App().SetPaused(PauseReason::Background, true);
            Start();
        } else {
            QuitAndStart();
        }
        EXPECT_EQ(Gold() - before, 500);
        EXPECT_EQ(Game.State().level, 10002);
    }
}

/// A phone may end the game in the background at any moment, and most naturally while the result is on the screen.
TEST_F(Victory, IsBookedByAPauseOrAQuitWhileItsWindowWaitsAndPaidOnce) {
    enum class Leaving { Killed, Quit, Back, Advert };
    const struct {
        Leaving How;
        int Gold;
    } cases[] = {{Leaving::Killed, 100}, {Leaving::Quit, 100}, {Leaving::Back, 100}, {Leaving::Advert, 300}};
    // Each round expects to end at level 10002 although the one before already did, which relies
    // on Fight() beginning at the same level each time.
    for (const auto& [how, gold] : cases) {
        SCOPED_TRACE(static_cast<int>(how));
        Win();
        // Quitting is tried without a pause before it, so the quit has to book the win by itself.
        if (how == Leaving::Quit) {
            QuitAndStart();
            ExpectBookedOnceWith(gold);
            continue;
        }
        App().SetPaused(PauseReason::Background, true);
        if (how == Leaving::Killed) {
            Start();
            ExpectBookedOnceWith(gold);
            continue;
        }
        // The win is already booked by now. Going back must add nothing to the 100, and the advert
        // for 300 may add only the missing 200.
        App().SetPaused(PauseReason::Background, false);
        if (how == Leaving::Back) {
            Press("Panel_Victor/Btn_Back");
        } else {
            StopTheArrowAt("300");
            WatchAdvert();
        }
        ExpectBookedOnceWith(gold);
        // The same sum is checked again from the save, to show that no payment is still owed after
        // loading.
        QuitAndStart();
        ExpectBookedOnceWith(gold);
    }
}

TEST_F(Victory, ASkippedAdvertPaysThePlainReward) {
    Win();
    StopTheArrowAt("300");
    SkipAdvert();
    ExpectBookedOnceWith(100);
}

TEST_F(Victory, AnAdvertThatNeverComesLeavesThePlainRewardToTake) {
    Settings.Set("sandbox.adverts", "vanish");
    Win();
    Game.Tap(kMultiply);
    // While the advert is being waited for the way back is blocked, and the press that follows
    // succeeds only once the game has given up waiting.
    EXPECT_FALSE(Game.CanTap("Panel_Victor/Btn_Back"));
    Press("Panel_Victor/Btn_Back");
    ExpectBookedOnceWith(100);
}

TEST_F(Victory, OffersNoAdvertWhenThereIsNone) {
    Settings.Set("sandbox.adverts", "none");
    Win();
    EXPECT_FALSE(Game.CanTap(kMultiply));
    EXPECT_TRUE(Game.CanTap("Panel_Victor/Btn_Back"));
}

class Defeat : public BattlePlay {
protected:
    static double Strength() { return BuildServices::Instance().GetBuildAI(kHome)->HP; }
    // The pause list and the tower's owner must be right as soon as the window is gone, while the
    // label and the HUD get a second to fade in. The link at the end proves that touches reach the
    // field.
    void ExpectAFreshBattle() {
        Await("the battle", [] { return !IsOpen(UiEnum::Panel_Victor); });
        EXPECT_THAT(Game.State().pause, IsEmpty());
        EXPECT_EQ(Tower(kHome).group, GroupType::One);
        Game.Wait(1);
        EXPECT_EQ(LabelAlpha(kHome), 1);
        EXPECT_EQ(HudAlpha(), 1);
        Game.Link(kHome, kFoe);
        EXPECT_THAT(Tower(kHome).sendsTo, ElementsAre(kFoe));
    }
};

TEST_F(Defeat, ComesWithTheLastTowerAndShowsThisLevelsTip) {
    // This battle is lost by play and not by Decide(): tower 1 has a Count and a Max of 1, and the
    // other side's only move goes from tower 2 to it.
    Arrange(R"({"Towers": {"1": {"Count": 1, "Max": 1}, "2": {"Troop": "Cavalry"}},
                "Sides": {"Two": {"AILevel": 1, "Moves": [{"From": 2, "To": 1, "Wait": 1000}]}}})");
    Fight(10002);
    AwaitWindow(UiEnum::Panel_Victor);
    EXPECT_TRUE(Shows(kCavalryTipText));
    Press("Panel_Victor/Btn_ReStart");
    ExpectAFreshBattle();
    EXPECT_EQ(Game.State().level, 10002);
}

TEST_F(Defeat, ARevivalTakesAWholeAdvertAndStrengthensTheTowers) {
    Fight();
    const double plain = Strength();
    Decide(false);
    Game.Wait(1);
    EXPECT_EQ(HudAlpha(), 0);
    EXPECT_EQ(LabelAlpha(kHome), 0);
    Press("Panel_Victor/Btn_Resurgence");
    SkipAdvert();
    // The same button has to work again, since a skipped advert neither revives the player nor
    // uses up the offer.
    Press("Panel_Victor/Btn_Resurgence");
    WatchAdvert();
    ExpectAFreshBattle();
    EXPECT_EQ(Strength(), 2 * plain);
}

TEST_F(Defeat, TheRevivedBattleTakesTouchesFromItsFirstFrame) {
    Fight();
    Decide(false);
    Press("Panel_Victor/Btn_Resurgence");
    WatchAdvert();
    Await("the battle", [] { return !IsOpen(UiEnum::Panel_Victor); });
    EXPECT_TRUE(Game.CanTap("Panel_Battle/Btn_Pause"));
    // There is no wait between the closing of the window and this link, unlike in
    // ExpectAFreshBattle(), so a late release of the touches would fail here.
    Game.Link(kHome, kFoe);
    EXPECT_THAT(Tower(kHome).sendsTo, ElementsAre(kFoe));
}

TEST_F(Defeat, WithoutAnAdvertTheWayHomeIsStillOpenAndPaysNothing) {
    Settings.Set("sandbox.adverts", "none");
    Fight();
    const int gold = Gold();
    Decide(false);
    Press("Panel_Victor/Btn_Resurgence");
    Press("Panel_Victor/Btn_BackMain");
    AwaitMainScreen();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Game.State().level, 10001);
}

TEST_F(Defeat, HasThePowerUpScreenWaitForThePlayersReturn) {
    Fight();
    Decide(false);
    Press("Panel_Victor/Btn_PowerUp");
    EXPECT_TRUE(Port<ReturnQueue>::Get().GetDoState(BackMainPriorityType::SkipPowerUp));
    EXPECT_FALSE(IsOpen(UiEnum::Panel_Battle));
}

using PauseMenu = BattlePlay;

TEST_F(PauseMenu, HoldsTheBattleAllTheWayThroughTheAdvice) {
    Fight(10003);
    Press("Panel_Battle/Btn_Pause");
    // Read once the battle stands still. A tower grows by about one a second, so the four seconds
    // waited below would add about four if the pause leaked.
    const int count = Tower(kHome).count;
    Game.Wait(2);
    Press("Panel_Pause/Btn_BestGrade");
    Game.Wait(2);
    EXPECT_THAT(Game.State().pause, ElementsAre("UIBestGradeController"));
    EXPECT_TRUE(Shows(kPikemanTipText));
    EXPECT_THAT(TextOf("Panel_BestGrade/Text_BestGrade"), testing::EndsWith("7"));
    Press("Panel_BestGrade/Btn_Confirm");
    // Drawn with the pause menu still open, so it must not send anybody. Soldiers marching off
    // would pull the growth measured at the end below 3.
    Game.Link(kHome, kFoe);
    Press("Panel_Pause/Btn_Close");
    EXPECT_EQ(Tower(kHome).count, count);
    EXPECT_NEAR(GrowthOf(kHome, 3), 3, 1);
}

TEST_F(PauseMenu, TheTowersLabelsStayAwayWhileItOrTheAdviceIsOpen) {
    Fight();
    Press("Panel_Battle/Btn_Pause");
    EXPECT_EQ(LabelAlpha(kHome), 0);
    EXPECT_EQ(HudAlpha(), 1);
    Press("Panel_Pause/Btn_BestGrade");
    Game.Wait(1);
    EXPECT_EQ(LabelAlpha(kHome), 0);
    Press("Panel_BestGrade/Btn_Confirm");
    // A label that was wrongly given back when the advice closed would have faded in by the end of
    // this second.
    Game.Wait(1);
    EXPECT_EQ(LabelAlpha(kHome), 0);
    Press("Panel_Pause/Btn_Close");
    Game.Wait(1);
    EXPECT_EQ(LabelAlpha(kHome), 1);
}

TEST_F(PauseMenu, RestartsTheLevel) {
    Fight();
    Game.Link(kHome, kFlank);
    // The capture gives the restart something to undo: the flank must belong to group Zero again
    // afterwards.
    Await("a capture", [&] { return Tower(kFlank).group == GroupType::One; });
    Press("Panel_Battle/Btn_Pause");
    Press("Panel_Pause/Btn_Reset");
    EXPECT_EQ(Tower(kFlank).group, GroupType::Zero);
    EXPECT_EQ(Game.State().soldiers, 0);
    EXPECT_NEAR(GrowthOf(kHome, 3), 3, 1);
}

TEST_F(PauseMenu, ItsSwitchesAreKept) {
    const auto switches = [] {
        return std::array{AudioServices::Instance().IsBGMMute, AudioServices::Instance().IsMute,
                          Player().IsShake.Value(), Player().OpenShadow.Value()};
    };
    Fight();
    auto expected = switches();
    // Each switch is turned from whatever it was, so the test depends neither on the defaults nor
    // on whether a value means on or muted.
    for (bool& isOn : expected) isOn = !isOn;
    Press("Panel_Battle/Btn_Pause");
    for (const char* name : {"Music", "Sound", "Shake", "Shadows"})
        Press(fmt::format("Panel_Pause/Btn_{}/Btn_Select", name));
    QuitAndStart();
    EXPECT_EQ(switches(), expected);
}

TEST_F(PauseMenu, LeavingWhileTheCameraMovesEndsOnTheMainScreen) {
    Fight(10003);
    Press("Panel_Battle/Btn_Cemera");
    Press("Panel_Battle/Btn_Pause");
    Press("Panel_Pause/Btn_Back");
    // Asserted, because the rest says nothing about leaving in mid-move unless the camera has this
    // type here.
    ASSERT_EQ(CameraController::Instance().MyCameraType, CameraType::BattleModel_0);
    AwaitMainScreen();
    EXPECT_EQ(Game.State().level, 10003);

    // A second battle shows that the interrupted camera move has left nothing behind that blocks
    // links.
    StartBattle();
    Game.Link(kHome, kFoe);
    EXPECT_THAT(Tower(kHome).sendsTo, ElementsAre(kFoe));
}

}  // namespace
