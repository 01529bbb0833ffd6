/*
 * Drives the game as a player would: launches a run, gets past consent and loading, taps controls,
 * waits and reads the screen. Start, StartFromSave and QuitAndStart all go through Launch, which
 * prepares the content before the game runs. Waits on a condition go through Await, which fails
 * the test by name on a timeout.
 */
#include "harness/PlayTest.h"

#include "battle/camera/CameraController.h"
#include "data/PlayerDataServices.h"
#include "engine/core/Files.h"
#include "engine/widgets/Label.h"
#include "game/GameController.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;

void PlayTest::Launch() {
    Restart();
    // The replacement has to be made before Mount, which comes next.
    if (!PlaysTutorials) Content.SetTuning("GamegGuideConfigs", "{}");
    Content.Mount();
    Game.Launch();
}

void PlayTest::Start() {
    Launch();
    Game.Step();
    // The tap is conditional because a run on a data folder that has already been used may open
    // without this window.
    if (IsOpen(UiEnum::Panel_Privacy)) Press("Panel_Privacy/Btn_Comfirm");
    Await("the end of loading", [] { return GameController::Instance().IsLoaded && !IsOpen(UiEnum::Panel_Loading); });
}

void PlayTest::StartFromSave(std::string_view json) {
    // The save is encoded and written before the launch, so the new run finds it when it loads.
    ReplaceFile(DataSaveHelper::defaultFile(), Pellory::StringHelper::Encode(json));
    Start();
}

void PlayTest::QuitAndStart(int daysLater) {
    App().Quit();
    // Time moves between the two runs, so the new one meets the later date at its launch.
    Host.SkipTime(std::chrono::days(daysLater));
    Start();
}

void PlayTest::StartBattle() {
    if (IsOpen(UiEnum::Panel_Main)) {
        Press("Panel_Main/Btn_Start");
    } else {
        GameController::Instance().LoadBattle();
    }
    Await("the camera", [] { return !CameraController::Instance().OnChange; });
}

void PlayTest::WatchAdvert() {
    constexpr double kLength = 3.2;
    Await("an advert", [] { return App().IsPaused(); });
    Game.Wait(kLength);
    // An advert keeps the application paused, so a pause that outlasts the wait means it still
    // needs its close button.
    if (App().IsPaused()) Press("Sandbox/Btn_Close");
    Game.Step(2);
}

void PlayTest::SkipAdvert() {
    Press("Sandbox/Btn_Close");
    Game.Step(2);
}

void PlayTest::Await(const char* what, const std::function<bool()>& condition, double seconds) {
    if (!Game.WaitUntil(condition, seconds)) Fail("Waited in vain for {}", what);
}

void PlayTest::AwaitWindow(UiEnum window, double seconds) {
    const auto hasCome = [window] {
        // The open check comes first, since the window looked up after it is dereferenced at once.
        return IsOpen(window) && !UIServices::Instance().TryGetOpeningWindow(window)->IsInUiTransition;
    };
    // The temporary string lives until Await returns, so the pointer stays valid throughout the
    // wait.
    Await(std::string(EnumName(window)).c_str(), hasCome, seconds);
}

bool PlayTest::IsOpen(UiEnum window) {
    return UIServices::Instance().IsWindowOpen(window);
}

std::string PlayTest::TextOf(const std::string& path) {
    Widget* widget = playtest::FindWidget(path);
    if (!widget || !widget->IsOnScreen()) return "";
    const auto* label = dynamic_cast<Label*>(widget);
    return label ? label->Text() : widget->As<Container>().Title();
}

bool PlayTest::Shows(int textId) {
    const std::string wanted = Pellory::LanguageHelper::GetLanguage(textId);
    return std::ranges::count(playtest::Texts(), wanted, &playtest::TextInfo::text) > 0;
}

PlayerDataServices& PlayTest::Player() {
    return PlayerDataServices::Instance();
}
