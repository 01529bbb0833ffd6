/*
 * Checks the layers that lie over the game's screens: the frame round a control, the blocker, the
 * pointing finger and the handbook. Tests open them through GuideService or UIServices, let game
 * time pass, and then ask which controls can still be tapped. The fixture starts the game with one
 * unfinished tutorial, because the blocker's handlers exist only in a run that has something to
 * teach. Many waits come in pairs that fall on either side of a moment when something changes.
 */
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/BuildServices.h"
#include "battle/towers/Com_BuildMeg.h"
#include "harness/PlayTest.h"
#include "meta/tutorial/GuideService.h"
#include "meta/tutorial/UIGuideController.h"
#include "ui/UIServices.h"

using namespace engine;
using enum UiEnum;

namespace {

constexpr const char* kStart = "Panel_Main/Btn_Start";
constexpr const char* kGold = "Panel_Main/Btn_Gold";
constexpr const char* kOk = "Panel_HandBook/Btn_OK";

class Overlays : public PlayTest {
protected:
    /// With a tutorial to play, which nothing starts, so that the tutorial's handlers are there.
    Overlays() {
        PlaysTutorials = true;
        Content.UseSmallRules();
        Content.SetTuning("GamegGuideConfigs", R"({"AllGuide": {"GetSkin": {"Function": [{"Code": 1}]}}})");
        Start();
    }

    // The control must be on the screen, as the result of the search is dereferenced at once.
    // Without a click the frame has no action of its own to run.
    void Frame(const char* path, Action click = nullptr) {
        GuideService::ShowMask(*playtest::FindWidget(path), MaskType::Box, nullptr, std::move(click));
    }
};

TEST_F(Overlays, AFrameLetsOnlyItsControlBeTappedAndOnlyOnceItHasClosedIn) {
    int clicks = 0;
    Frame(kStart, [&] { ++clicks; });
    // At 0.2 seconds the frame is still closing in and holds back even its own control. At 0.5 it
    // lets that control through and still covers the others.
    Game.Wait(0.2);
    EXPECT_FALSE(Game.CanTap(kStart));
    Game.Wait(0.3);
    EXPECT_FALSE(Game.CanTap(kGold));
    Game.Tap(kStart);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(IsOpen(Panel_Guide));
}

TEST_F(Overlays, AFrameStepsAsideForAWindowOverItsControlAndGoesWithTheControl) {
    Frame(kStart);
    // The page opens over the framed control, and its button has to work although the frame is up.
    // Once the page is gone the frame must be back, which the blocked gold button shows.
    UIServices::Instance().OpenHandBook(0, true);
    Press(kOk);
    Game.Wait(0.5);
    EXPECT_TRUE(Game.CanTap(kStart));
    EXPECT_FALSE(Game.CanTap(kGold));

    // Closing the panel takes the framed control away. A frame that stayed would block the screen
    // with nothing left to tap.
    UIServices::Instance().CloseWindow(Panel_Main);
    Game.Wait(1);
    EXPECT_FALSE(IsOpen(Panel_Guide));
}

/// The shade starts with nothing of the screen under it, even for a control in a corner.
TEST_F(Overlays, AFrameClosesInFromTheScreensEdgesWhereverItsControlStands) {
    for (const auto& [shape, hole] :
         {std::pair(MaskType::Box, "Mask_Box"), std::pair(MaskType::Circle, "Mask_Cricle")}) {
        SCOPED_TRACE(hole);
        // The hole is measured right after this call, with no wait, so these are the bounds it
        // starts from.
        GuideService::ShowMask(*playtest::FindWidget(kGold), shape, nullptr, nullptr);
        const Rect screen = playtest::FindWidget("Panel_Guide/Com_Mask")->RootBounds();
        const Rect open = playtest::FindWidget(fmt::format("Panel_Guide/{}", hole))->RootBounds();
        for (const Vec2 corner :
             {screen.Min, screen.Max, Vec2(screen.Min.x, screen.Max.y), Vec2(screen.Max.x, screen.Min.y)}) {
            if (shape == MaskType::Box) {
                EXPECT_TRUE(open.Contains(corner)) << corner.x << "," << corner.y;
            } else {
                // The bounds of a circle are a square and reach further than the circle does. A
                // circle 10 wide round a screen 10 by 10 has all corners within its bounds, yet
                // they lie 7.07 from the centre and the radius is 5. So the distance is compared
                // instead.
                EXPECT_LT(glm::distance(corner, open.Centre()), open.Size().x / 2) << corner.x << "," << corner.y;
            }
        }
    }
}

TEST_F(Overlays, ATimedFrameGoesByItself) {
    UIServices::Instance().ShowMask(*playtest::FindWidget(kStart), MaskType::Circle, 1);
    // A time of 1 does not mean gone after one second: the frame still blocks at 1.2 and has left
    // by 1.6.
    Game.Wait(1.2);
    EXPECT_FALSE(Game.CanTap(kGold));
    Game.Wait(0.4);
    EXPECT_FALSE(IsOpen(Panel_Guide));
}

TEST_F(Overlays, OnlyRaisingTheBlockerOpensTheOverlay) {
    constexpr int kRaise = 3, kLower = 9;
    // Lowering a blocker that was never raised must not open the panel as a side effect.
    GuideService::Instance().DoGuide(GuideType::TwoGame, kLower);
    EXPECT_FALSE(IsOpen(Panel_Guide));
    GuideService::Instance().DoGuide(GuideType::TwoGame, kRaise);
    EXPECT_THAT(playtest::Controls(), testing::IsEmpty());
    GuideService::Instance().DoGuide(GuideType::TwoGame, kLower);
    EXPECT_FALSE(IsOpen(Panel_Guide));
}

TEST_F(Overlays, TheFingerLeavesItsControlWithinReach) {
    UIServices::Instance().Open(Panel_Finger, {playtest::FindWidget(kStart)});
    Game.Step();
    EXPECT_TRUE(Game.CanTap(kStart));
}

TEST_F(Overlays, TheHandbookIsReadInOrderWithTheBattlePausedAndItsLabelsAway) {
    StartBattle();
    const int tower = Game.State().towers.front().id;
    // Looks the label up anew at each call, by the tower's id.
    const auto labelAlpha = [tower] { return BuildServices::Instance().GetBuildAI(tower)->MyUIBuildMeg->Alpha(); };
    // With false the handbook goes on from page to page, and each tap on the button brings the
    // next title. With true, as in the other tests, one tap closes it.
    UIServices::Instance().OpenHandBook(0, false);
    Game.Wait(0.5);
    for (const int title : {100028, 100030, 100032, 100231, 100233, 100040, 100042, 100044, 100054}) {
        EXPECT_TRUE(Shows(title)) << title;
        EXPECT_TRUE(BattleServices::Instance().IsPause());
        EXPECT_EQ(labelAlpha(), 0);
        Game.Tap(kOk);
    }
    EXPECT_FALSE(IsOpen(Panel_HandBook) || BattleServices::Instance().IsPause());
    Game.Wait(0.5);
    EXPECT_EQ(labelAlpha(), 1);

    // After the whole walk, asking for page 3 by itself neither opens the handbook nor pauses the
    // battle.
    UIServices::Instance().OpenHandBook(3, true);
    EXPECT_FALSE(IsOpen(Panel_HandBook) || BattleServices::Instance().IsPause());
}

TEST_F(Overlays, ALessonsPageCannotBeTappedAwayUnread) {
    UIServices::Instance().OpenHandBook(0, true);
    // The button stays dead at 0.9 seconds and works at 1.1.
    Game.Wait(0.9);
    EXPECT_FALSE(Game.CanTap(kOk));
    Game.Wait(0.2);
    Game.Tap(kOk);
    EXPECT_FALSE(IsOpen(Panel_HandBook));
}

TEST(TutorialHand, TakesBetweenOneAndOneAndAHalfSeconds) {
    // Speed grows more slowly than distance. Distance over speed is 0.02, 0.025 and 0.03 here, a
    // ratio of 1 to 1.25 to 1.5, which is the spread the test's name gives.
    EXPECT_FLOAT_EQ(UIGuideController::HandSpeed(2), 100);
    EXPECT_FLOAT_EQ(UIGuideController::HandSpeed(5), 200);
    EXPECT_NEAR(UIGuideController::HandSpeed(8), 266.7, 0.1);
}

}  // namespace
