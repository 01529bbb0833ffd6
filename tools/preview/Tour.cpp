/*
 * Drives a whole playthrough and photographs it. Run starts the game through a playtest driver and
 * hands it to Tour, whose Play wins one level after another and then visits the windows of the
 * main screen and of a battle. Nearly every stage leans on two loops: Await steps the game until a
 * condition holds, and Settle follows the tutorial and closes popups until the screen is calm. The
 * sets of windows and tutorial steps already photographed are shared by these methods, so the
 * order of calls decides which pictures are taken.
 */
#include "preview/Tour.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/camera/CameraController.h"
#include "config/tables/ConfigService.h"
#include "config/tables/LevelInfoConfig.h"
#include "engine/widgets/Stage.h"
#include "game/GameCheats.h"
#include "game/GameController.h"
#include "host/TempFolder.h"
#include "playtest/Driver.h"
#include "playtest/Newcomer.h"
#include "ui/UIServices.h"

using namespace engine;

namespace preview {
namespace {

/// Windows that are part of a screen rather than something to look at and close.
bool IsBackground(UiEnum window) {
    switch (window) {
        case UiEnum::Panel_Main:
        case UiEnum::Panel_MainTowerTitle:
        case UiEnum::Panel_Battle:
        case UiEnum::Panel_Loading:
        case UiEnum::Panel_FlyItem:
        case UiEnum::Panel_Guide:
        case UiEnum::Panel_Finger: return true;
        default: return false;
    }
}

class Tour {
public:
    Tour(playtest::Driver& game, std::filesystem::path folder) : _game(game), _folder(std::move(folder)) {}

    void Play() {
        _game.Step();
        Shoot("privacy");
        TapWhenReady("Panel_Privacy/Btn_Comfirm");
        Await([] { return GameController::Instance().IsLoaded && !IsOpen(UiEnum::Panel_Loading); });
        // The configuration table sets the number of rounds, one for each level row.
        const std::size_t levels = Pellory::Tables().GetAll<Pellory::LevelInfoConfig>().size();
        for (std::size_t played = 0; played < levels; ++played) {
            Settle();
            if (played == 0) Shoot("main");
            PlayLevel(played == 0);
        }
        Settle();
        Shoot("main-later");
        VisitTheMainWindows();
        VisitTheBattleWindows();
    }

private:
    static bool IsOpen(UiEnum window) { return UIServices::Instance().IsWindowOpen(window); }

    /// Only the last of the frames that one step runs is drawn, so the tour looks a few frames at a time.
    static constexpr int kFramesALook = 4;

    void Await(const std::function<bool()>& condition, double seconds = 30) {
        // The time limit is counted in game frames, not real time: 30 seconds at 60 frames per
        // second allow 1800 frames, or 450 looks. The condition is tested before the first step,
        // so one that already holds costs no frames.
        for (double frames = seconds * _game.Host.Options.FramesPerSecond; !condition(); frames -= kFramesALook) {
            if (frames <= 0) {
                Shoot("stuck");
                Fail("the tour got stuck on level {} under {}", _game.State().level,
                     fmt::join(UIServices::Instance().OpenedWindows(), ", "));
            }
            _game.Step(kFramesALook);
        }
    }

    void TapWhenReady(const std::string& path) {
        // CanTap comes first, so the widget is looked up and dereferenced only once it can be
        // tapped.
        Await([&] { return _game.CanTap(path) && playtest::IsAtRest(*playtest::FindWidget(path)); });
        _game.Tap(path);
    }

    void Shoot(const std::string& name) {
        // The counter is raised before use, so the first picture is 001, and three digits keep
        // names in order up to 999.
        _game.Shot((_folder / fmt::format("{:03}-{}.png", ++_shots, name)).string());
    }

    /// Follows the tutorial and closes whatever has popped up, photographing each window the first time it comes,
    /// until only the screen itself is left.
    /// With `leaving`, it waits for the battle to end first; the tutorial may then lead straight into the next.
    void Settle(bool leaving = false) {
        playtest::Newcomer newcomer(_game);
        // Once true this stays true, so a next battle that opens later does not count as not
        // having left.
        bool hasLeft = !leaving;
        // Gives up after 900 looks, which is 3600 frames when each look takes a single step; waits
        // for pictures come on top.
        for (int look = 0; look < 60 * 60 / kFramesALook; ++look) {
            // The tutorial goes before the popups, so a window it is using is not closed under it.
            if (playtest::Newcomer::IsBeingTaught()) {
                // Each tutorial state is photographed once in the whole tour, since this set is
                // never cleared, unlike the one for windows.
                if (_taught.insert(fmt::format("{}", _game.State().tutorial)).second) {
                    _game.Wait(1);
                    Shoot(fmt::format("tutorial-{}", _game.State().tutorial));
                }
                if (!newcomer.Follow()) _game.Step(kFramesALook);
                continue;
            }
            hasLeft = hasLeft || !IsOpen(UiEnum::Panel_Battle);
            const auto popup = FirstPopup();
            if (!popup) {
                if (Calm() && hasLeft) return;
                _game.Step(kFramesALook);
                continue;
            }
            if (!Close(*popup)) _game.Step(kFramesALook);
        }
        Shoot("stuck");
        Fail("the tour could not get back to the screen on level {} under {}", _game.State().level,
             fmt::join(UIServices::Instance().OpenedWindows(), ", "));
    }

    static bool Calm() {
        // Either screen will do, because the tutorial can lead straight into a battle.
        // Panel_FlyItem counts as background and so is never closed, but it has to go away by
        // itself before the screen is calm.
        return (IsOpen(UiEnum::Panel_Main) || IsOpen(UiEnum::Panel_Battle)) && !IsOpen(UiEnum::Panel_FlyItem) &&
               Stage::Main().IsTouchable() && !CameraController::Instance().OnChange;
    }

    std::optional<UiEnum> FirstPopup() const {
        for (UiEnum window : UIServices::Instance().OpenedWindows())
            if (!IsBackground(window)) return window;
        return std::nullopt;
    }

    /// Photographs the window once it stands still, the first time, then taps its way out.
    bool Close(UiEnum window) {
        const std::string name(EnumName(window));
        const BaseClass::BaseUi* opened = UIServices::Instance().TryGetOpeningWindow(window);
        // Leaves before the window is marked as seen, so it still gets its picture on a later
        // look.
        if (opened && opened->IsInUiTransition) return false;
        if (_seen.insert(name).second) {
            _game.Wait(0.5);
            Shoot(name);
        }
        // The first button that can be tapped wins, so the order matters. Both Btn_Confirm and
        // Btn_Comfirm are names to try; the privacy window uses the latter.
        for (const char* way : {"Btn_Close", "Btn_OK", "Btn_Back", "Btn_Confirm", "Btn_Comfirm", "Btn_Get"}) {
            const std::string path = name + "/" + way;
            if (_game.CanTap(path)) {
                _game.Tap(path);
                return true;
            }
        }
        return false;
    }

    /// Presses the start button, or lets the tutorial show the way to it.
    void EnterBattle() {
        playtest::Newcomer newcomer(_game);
        const char* start = "Panel_Main/Btn_Start";
        // The condition does the work itself: each look makes at most one move and answers false,
        // and only an open battle with a resting camera ends the wait. The battle is tested first,
        // so nothing more is tapped once it is open.
        Await([&] {
            if (IsOpen(UiEnum::Panel_Battle)) return !CameraController::Instance().OnChange;
            if (newcomer.Follow()) return false;
            // The popup is closed for the effect alone; "&& false" keeps the wait going whether or
            // not a button was found.
            if (const auto popup = FirstPopup()) return Close(*popup) && false;
            if (_game.CanTap(start) && playtest::IsAtRest(*playtest::FindWidget(start))) _game.Tap(start);
            return false;
        });
    }

    void PlayLevel(bool isFirst) {
        EnterBattle();
        Settle();
        _game.Wait(2);
        // Read before the win, so both pictures carry the number of the level being played.
        const int level = _game.State().level;
        Shoot(fmt::format("level-{}", level));
        if (_game.CanTap("Panel_Battle/Btn_Cemera")) {
            _game.Tap("Panel_Battle/Btn_Cemera");
            Await([] { return !CameraController::Instance().OnChange; });
            Shoot(fmt::format("level-{}-overview", level));
            // The same button leads back, so the battle is in its usual view again before the
            // level is won.
            _game.Tap("Panel_Battle/Btn_Cemera");
            Await([] { return !CameraController::Instance().OnChange; });
        }
        GameCheats::DOWin(true);
        Await([] { return IsOpen(UiEnum::Panel_Victor) || IsOpen(UiEnum::Panel_GoldReward); });
        if (isFirst) {
            _game.Wait(1.5);
            Shoot("victory");
            // Marked by hand, so that Settle closes this window without photographing it a second
            // time.
            _seen.insert("Panel_Victor");
        }
        Settle(true);
    }

    /// Opens a window with its button, and photographs and closes whatever comes.
    void Visit(const std::string& button) {
        if (!_game.CanTap(button)) {
            // Keeps the part after the last slash: "Panel_Main/Btn_Shop" gives "missing-Btn_Shop".
            // A missing button leaves a picture and does not stop the tour.
            Shoot(fmt::format("missing-{}", button.substr(button.rfind('/') + 1)));
            return;
        }
        // Forgets the windows met during play, so that the visited one is photographed even if it
        // popped up before.
        _seen.clear();
        _game.Tap(button);
        Await([this] { return FirstPopup().has_value(); });
        Settle();
    }

    void VisitTheMainWindows() {
        for (int item = 0; item < 3; ++item) Visit(fmt::format("Panel_Main/ListLeftUpBtns/{}", item));
        Visit("Panel_Main/Btn_Gold");
        Visit("Panel_Main/Btn_PowerUp");
        Visit("Panel_Main/Btn_Shop");
        // The skin shop's second shelf, the map dressing, before it closes.
        _game.Tap("Panel_Main/Btn_Clothes");
        Await([] { return IsOpen(UiEnum::Panel_SkinShop); });
        _game.Wait(1);
        Shoot("Panel_SkinShop");
        _game.Tap("Panel_SkinShop/ContentSelect/1");
        _game.Wait(1);
        // Replaces the whole set: the shop, already photographed twice, is closed without a third
        // picture, while any other window that pops up still gets one.
        _seen = {"Panel_SkinShop"};
        Shoot("Panel_SkinShop-map");
        Settle();
    }

    void VisitTheBattleWindows() {
        GameCheats::AddProp(0);
        EnterBattle();
        _game.Wait(3);
        Shoot("battle-with-every-prop");
        Visit("Panel_Battle/ListProp/0");
        Visit("Panel_Battle/Btn_Pause");
        GameCheats::DOWin(false);
        Await([] { return IsOpen(UiEnum::Panel_Victor); });
        _game.Wait(1.5);
        // The tour ends here with the defeat window open; Run quits the application next.
        Shoot("defeat");
    }

    playtest::Driver& _game;
    std::filesystem::path _folder;
    int _shots = 0;
    std::set<std::string> _seen, _taught;
};

}  // namespace

int Run(const TourRequest& request, const host::LaunchOptions& options) {
    // Declared first and so destroyed last, after the application and the host that may be using
    // the folder.
    const host::TempFolder scratch;
    host::HeadlessHost host(options.ForHeadlessHost());
    host.Options.Render = true;
    // Without a folder of the caller's, the game gets the temporary one as its data folder. This
    // has to be set before the Application is made.
    if (options.DataFolder.empty()) host.Options.Device.DataFolder = scratch.Path;
    Application application(host, options.LoadSettings());
    std::filesystem::create_directories(request.Folder);
    playtest::Driver game(host);
    game.Launch(options.Scene);
    Tour(game, request.Folder).Play();
    application.Quit();
    return application.ExitCode();
}

}  // namespace preview
