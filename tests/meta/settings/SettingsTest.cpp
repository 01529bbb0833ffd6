/*
 * Drives the settings window through its buttons and checks the effect on the saved player data,
 * the recorded sound, the calls made to the device and the opened links. Each test starts the game
 * and enters the window first. Sound is judged from the mixer's recording, and the store from the
 * calls that Game has collected.
 */
#include "engine/core/Json.h"
#include "engine/widgets/Button.h"
#include "meta/MainScreenTest.h"
#include "services/device/SDKConfig.h"
#include "support/Loudness.h"

using namespace engine;
using namespace testing;

namespace {

class SettingsWindow : public MainScreenTest {
protected:
    void Enter() {
        Press("Panel_Main/ListLeftUpBtns/0");
        AwaitWindow(UiEnum::Panel_Setting);
    }

    void Flip(const std::string& row) { Press("Panel_Setting/" + row + "/Btn_Select"); }

    static bool IsOn(const std::string& button) { return playtest::FindWidget(button)->As<Button>().IsSelected(); }

    /// Chooses so many stars in a dialog that must open with none, and confirms.
    void Rate(int stars) {
        const auto star = [](int index) { return fmt::format("Panel_Evaluate/List_Stars/{}", index); };
        Press("Panel_Setting/Btn_RateUs");
        AwaitWindow(UiEnum::Panel_Evaluate);
        EXPECT_FALSE(IsOn(star(0)));
        Press(star(4));
        // The fifth star was pressed first, so this also shows that choosing fewer stars clears
        // those above.
        Press(star(stars - 1));
        for (int index = 0; index < 5; ++index) EXPECT_EQ(IsOn(star(index)), index < stars);
        // Throws away the calls collected so far, so that AskedForTheStore sees just what the
        // confirmation causes.
        Game.TakeCalls();
        Press("Panel_Evaluate/Btn_Goto");
    }

    bool AskedForTheStore() { return Game.TakeCalls().dump().find("market://details") != std::string::npos; }
};

TEST_F(SettingsWindow, FlipsEachSwitchAloneAndRemembersIt) {
    const std::array rows{"Com_Bgm", "Com_Sound", "Com_Shake", "Com_Shadows"};
    // Same order as rows and as the values read below. Shadows start off, and the two mute values
    // are inverted because their switches show sound as on.
    std::array expected{true, true, true, false};
    const auto expectSwitches = [&] {
        EXPECT_EQ((std::array{!Player().IsBGMMute.Value(), !Player().IsEffectMute.Value(), Player().IsShake.Value(),
                              Player().OpenShadow.Value()}),
                  expected);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(IsOn(fmt::format("Panel_Setting/{}/Btn_Select", rows[row])), expected[row]) << rows[row];
        }
    };
    Start();
    Enter();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        Flip(rows[row]);
        expected[row] = !expected[row];
        // Checks all four after each flip, so a switch that also moves another is caught.
        expectSwitches();
    }
    QuitAndStart();
    Enter();
    expectSwitches();
}

TEST_F(SettingsWindow, ClicksWhenTheSoundIsSwitchedOnButNotOff) {
    const auto isFlipHeard = [this] {
        Game.Wait(1);
        // The second of waiting lets earlier clicks fade and this drops their recording, so only
        // the flip itself is judged.
        Shared<Mixer>().TakeRecording();
        Flip("Com_Sound");
        Game.Wait(0.3);
        return std::ranges::any_of(Shared<Mixer>().TakeRecording(), [](float sample) { return sample > kSilence; });
    };
    Start();
    Shared<Mixer>().StartRecording();
    Enter();
    // The music goes off first, or it would be heard in both recordings.
    Flip("Com_Bgm");
    // The first flip turns the sound off and must be silent; the second turns it on again and must
    // click.
    EXPECT_FALSE(isFlipHeard());
    EXPECT_TRUE(isFlipHeard());
}

TEST_F(SettingsWindow, AsksForFeedbackAfterThreeStarsAndOpensTheStoreAfterFour) {
    constexpr int kThanksText = 100224;
    Start();
    Enter();
    Rate(3);
    Press("Panel_Crash/Btn_Confirm");
    EXPECT_TRUE(Shows(kThanksText));
    EXPECT_FALSE(AskedForTheStore());

    Rate(4);
    EXPECT_TRUE(AskedForTheStore());
    Game.Wait(0.8);
    EXPECT_FALSE(IsOpen(UiEnum::Panel_Crash));
    // The window is still blocked 0.8 seconds after the store was asked for, and must be free
    // again 0.4 seconds later. No feedback dialog may appear meanwhile.
    EXPECT_FALSE(Game.CanTap("Panel_Setting/Btn_Close"));
    Game.Wait(0.4);
    Game.Tap("Panel_Setting/Btn_Close");
    Settle();
}

/// The Android channel has no social login, and hides its button.
TEST_F(SettingsWindow, OnAChannelWithALoginOffersTenLevelsOfGoldForIt) {
    Start();
    SDKConfig::Instance().SdkConfigData.SdkPlatform = SDKPlatform::iOS;
    Enter();
    EXPECT_EQ(TextOf("Panel_Setting/Btn_Connect"), "1K");
}

TEST_F(SettingsWindow, LeadsToThePrivacyPageAndTheHandbook) {
    Start();
    Enter();
    Press("Panel_Setting/Btn_Policy");
    EXPECT_THAT(Host.OpenedUrls, ElementsAre(EndsWith("privacy.html")));
    Press("Panel_Setting/Btn_Guide");
    AwaitWindow(UiEnum::Panel_HandBook);
    Await("the settings to close", [] { return !IsOpen(UiEnum::Panel_Setting); });
}

}  // namespace
