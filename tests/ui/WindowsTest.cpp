/*
 * Follows windows through opening, animation and closing. Witness is registered in place of the
 * message box's class and adds a word to Story at each call it gets, so a test can compare the
 * order of calls as one string. Tests mostly empty or search Story between steps, and let the
 * animations pass with Game.Wait or AwaitWindow. The last tests cover windows without a class,
 * queued popups and the hold on the tutorial.
 */
#include "framework/Port.h"
#include "harness/PlayTest.h"
#include "ui/UIServices.h"
#include "ui/WindowClasses.h"
#include "ui/ports/TutorialHold.h"

using namespace engine;
using BaseClass::WindowAnimationType;
using testing::AllOf;
using testing::HasSubstr;

/// Takes the message box's place, and tells what happens to it.
class Witness : public BaseClass::BaseUi {
public:
    void SetValues(const BaseClass::WindowValues&) override { Story += "values "; }
    void SetText() override { Story += "text "; }

    std::string Story;

protected:
    void GetAllComponent() override { Story += "init "; }
    void AddEvent() override {
        Story += "events ";
        OnTap("Btn_OK", [this] { Story += "tap "; });
        // This timer and the next exist to show that a closed window's timers stop: their words
        // must not turn up after it closes.
        EverySecond([this] { Story += "second "; });
        After(0.5f, [this] { Story += "later "; });
    }
    void HideAction() override { Story += "hidden "; }
};

namespace {

class Windows : public PlayTest {
protected:
    Windows() {
        Start();
        // The class is looked up by this name when Panel_WinMeg opens, so the registration has to
        // come before the first Open.
        WindowClasses::Register<Witness>("UIWinMegController");
    }

    static Witness& Open(WindowAnimationType animation) {
        return UIServices::Instance()
            .OpenWindow(kId, UiLayer::High, UiPackageEnum::Public, false, animation)
            ->As<Witness>();
    }
    static void Close() { UIServices::Instance().CloseWindow(kId); }

    static constexpr UiEnum kId = UiEnum::Panel_WinMeg;
};

TEST_F(Windows, OpenOnceAndForgetTheirHandlersWhenTheyClose) {
    Witness& window = Open(WindowAnimationType::Scale);
    AwaitWindow(kId);
    // A second Open of an open window must not set it up again, or the story would not run as
    // expected below.
    Open(WindowAnimationType::Scale);
    Game.Tap("Panel_WinMeg/Btn_OK");
    EXPECT_THAT(window.Story, testing::StartsWith("values init text events "));
    // Takes the story and leaves it empty, so that the later check sees only what follows the
    // close.
    EXPECT_THAT(std::exchange(window.Story, ""), HasSubstr("tap "));

    Close();
    // Closing twice must hide once: the story ends up with a single "hidden".
    Close();
    EXPECT_TRUE(IsOpen(kId)) << "it counts as open until it has gone";
    EXPECT_FALSE(Game.CanTap("Panel_WinMeg/Btn_OK"));
    // Measured now, while the closing window still has its widgets.
    const Vec2 button = playtest::ScreenBounds(*playtest::FindWidget("Panel_WinMeg/Btn_OK")).Centre();
    // A drag that ends where it began is a bare press and release at that point. It goes to the
    // screen and not to the widget, which CanTap has just shown to take none.
    Game.Drag(button, button);
    // Longer than both the half-second and the one-second timer, so either would have left its
    // word if it still ran.
    Game.Wait(2);
    EXPECT_EQ(window.Story, "hidden ");
    EXPECT_FALSE(IsOpen(kId));
}

TEST_F(Windows, OneClosedOnItsWayInNeverListensAndOneOpenedOnItsWayOutStays) {
    for (const auto animation : {WindowAnimationType::Scale, WindowAnimationType::Dealy}) {
        Witness& window = Open(animation);
        // Closed before the entrance has finished. The handlers are added after it, so "events"
        // must never appear.
        Close();
        Game.Wait(1);
        EXPECT_THAT(window.Story, Not(HasSubstr("events")));
    }
    Open(WindowAnimationType::Scale);
    AwaitWindow(kId);
    Close();
    // One frame puts the window on its way out before it is opened again; the tap at the end shows
    // that the close did not win.
    Game.Step();
    Open(WindowAnimationType::Scale);
    Game.Wait(1);
    EXPECT_TRUE(Game.CanTap("Panel_WinMeg/Btn_OK"));
}

TEST_F(Windows, TakeNoTapWhileTheyComeInAndAPressWaitsForThem) {
    for (const auto animation : {WindowAnimationType::Scale, WindowAnimationType::Dealy}) {
        Witness& window = Open(animation);
        Game.Step();
        EXPECT_FALSE(Game.CanTap("Panel_WinMeg/Btn_OK"));
        // Game.Tap throws at a widget that cannot be tapped yet, whereas Press below waits until
        // it can.
        EXPECT_THAT([this] { Game.Tap("Panel_WinMeg/Btn_OK"); },
                    testing::ThrowsMessage<std::exception>(HasSubstr("takes no taps")));
        Press("Panel_WinMeg/Btn_OK");
        EXPECT_THAT(window.Story, HasSubstr("tap "));
        Close();
        Game.Wait(1);
    }
}

TEST_F(Windows, AMissingClassIsAWarningAndAMissingChildNamesBoth) {
    UIServices& windows = UIServices::Instance();
    // No class answers to this window's name, so the result is null and the log gets a warning,
    // which the fixture does not count as an error.
    EXPECT_EQ(windows.OpenWindow(UiEnum::Panel_SetLevel, UiLayer::Low, UiPackageEnum::Main, false, {}), nullptr);
    EXPECT_EQ(Host.Logged(LogLevel::Warning).back(), "OpenWindow create window UISetLevelController failed");
    // The exception has to name the window as well as the child, since a child's name alone would
    // not tell where to look.
    EXPECT_THAT([] { Open({}).Get("Btn_Nothing"); },
                testing::ThrowsMessage<std::exception>(AllOf(HasSubstr("Panel_WinMeg"), HasSubstr("Btn_Nothing"))));
}

TEST_F(Windows, PopupsShowOneAtATime) {
    UIServices& windows = UIServices::Instance();
    for (const UiEnum id : {kId, UiEnum::Panel_LoadingMask}) {
        windows.PopupWindow(id, UiLayer::High, UiPackageEnum::Public, false, {});
    }
    // The second popup already exists as an object, but it waits unseen behind the first.
    EXPECT_FALSE(windows.GetWindow(UiEnum::Panel_LoadingMask)->IsShowing());
    windows.GetWindow(kId)->ClosePanel();
    Game.Wait(1);
    EXPECT_TRUE(windows.GetWindow(UiEnum::Panel_LoadingMask)->IsShowing());
    // Showing and open are two states: the popup is showing now, and IsOpen still answers false.
    EXPECT_FALSE(IsOpen(UiEnum::Panel_LoadingMask));
}

TEST_F(Windows, TheTutorialIsHeldOnlyWhileASlideInPlays) {
    struct Hold : TutorialHold {
        void SetGuideState(bool held) override { IsHeld = held; }
        bool IsHeld = false;
    } hold;
    Port<TutorialHold>::Bind(hold);
    UIServices& windows = UIServices::Instance();
    windows.PlayMainTransition(true);
    // Nothing has to slide, so no hold is taken that would then need an end.
    EXPECT_FALSE(hold.IsHeld) << "the controls are in already";

    Open(WindowAnimationType::None);
    // Sends the controls out, so that the next call has a real slide to play.
    windows.PlayMainTransition(false);
    Game.Wait(1);
    Close();
    windows.PlayMainTransition(true);
    // Held from the call itself, before a frame has run, and let go within the second that
    // follows.
    EXPECT_TRUE(hold.IsHeld);
    Game.Wait(1);
    EXPECT_FALSE(hold.IsHeld);
}

}  // namespace
