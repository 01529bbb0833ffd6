#include "battle/camera/CameraController.h"
#include "battle/props/PropServices.h"
#include "config/tables/PropConfig.h"
#include "engine/widgets/List.h"
#include "engine/widgets/Stage.h"
#include "harness/PlayTest.h"
#include "meta/tutorial/HandBookPage.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using BaseClass::WindowValues;
using enum UiEnum;

namespace {

/// A window as one of its openers opens it.
struct Opening {
    UiEnum Window;
    WindowValues Values;
    std::string State;  ///< What sets this opening apart from the window's others.
};

/// Every way in which the game opens each window.
std::vector<Opening> EveryOpening() {
    std::vector<Opening> openings;
    const auto add = [&](UiEnum window, WindowValues values = {}, std::string state = "") {
        openings.push_back({window, std::move(values), std::move(state)});
    };
    const std::vector<PropItemMeg> reward = PropServices::GetItems({{Pellory::kGoldItemId, 1'250'000}, {100, 2}});
    for (const RewardState state :
         {RewardState::AdvertGold, RewardState::SuperReward, RewardState::AutoGold, RewardState::AdvertTask,
          RewardState::AchievementAward, RewardState::SignIn, RewardState::AchievementPreview}) {
        add(Panel_GoldReward, {state, true, reward, Action{}}, fmt::format("state {}", static_cast<int>(state)));
    }
    for (const Pellory::PropConfig* prop : Pellory::PropConfigCategory::Instance().GetPorps()) {
        for (const PropMegState state : {PropMegState::Gained, PropMegState::Use}) {
            add(Panel_PropMeg, {prop, state}, fmt::format("prop {} state {}", prop->Id, static_cast<int>(state)));
        }
    }
    add(Panel_Victor, {true}, "won");
    add(Panel_Victor, {false}, "lost");
    for (const RoleType troop : {RoleType::Infantry, RoleType::Cavalry, RoleType::Pikeman}) {
        add(Panel_PowerUp, {troop}, fmt::format("{}", troop));
    }
    add(Panel_HandBook, {0, false}, "from the start");
    using enum HandBookPage;
    for (const HandBookPage page :
         {Links, Cuts, Troops, DefenceTowers, AttackTowers, Obstacles, Exits, Relays, Camera}) {
        add(Panel_HandBook, {static_cast<int>(page), true}, fmt::format("page {} in a lesson", static_cast<int>(page)));
    }
    // The shop's help: the no-adverts pack, the daily gold, and the two together.
    const std::string noAdverts = Pellory::Localised(100077), dailyGold = Pellory::Localised(100078, 1'250'000);
    for (const std::string& help : {noAdverts, dailyGold, noAdverts + "\n+\n" + dailyGold}) {
        add(Panel_WinMeg, {help}, help.substr(0, 12));
    }
    add(Panel_Finger, {static_cast<Widget*>(&Stage::Main())});
    add(Panel_Loading, {Action{}});
    for (const UiEnum window : EnumValues<UiEnum>()) {
        // Nothing opens these two, and they have no class.
        if (window == Panel_MainTowerTitle || window == Panel_SetLevel) continue;
        if (std::ranges::find(openings, window, &Opening::Window) == openings.end()) add(window);
    }
    return openings;
}

bool Within(const Rect& inner, const Rect& outer) {
    constexpr float kRounding = 0.5f;
    return inner.Min.x >= outer.Min.x - kRounding && inner.Min.y >= outer.Min.y - kRounding &&
           inner.Max.x <= outer.Max.x + kRounding && inner.Max.y <= outer.Max.y + kRounding;
}

/// A control of a scrolled list that lies beyond its frame is one that the player scrolls to.
bool IsScrolledAway(const Widget& control) {
    for (const Widget* level = control.Parent(); level; level = level->Parent()) {
        if (dynamic_cast<const List*>(level) && !Within(control.RootBounds(), level->RootBounds())) return true;
    }
    return false;
}

/// A control that the layout leaves untouchable, or greys out, is not meant to be reached now.
bool IsMeantToBeTouched(const Widget& control) {
    for (const Widget* level = &control; level; level = level->Parent()) {
        if (!level->IsEnabled()) return false;
    }
    return true;
}

/// A touch at the middle of the control reaches it, or the larger control that it is part of.
bool IsReached(const Widget& control) {
    const Widget* taker = Stage::Active().WidgetAt(playtest::ScreenBounds(control).Centre());
    for (const Widget* level = &control; level; level = level->Parent()) {
        if (level == taker) return true;
    }
    for (const Widget* level = taker; level; level = level->Parent()) {
        if (level == &control) return true;
    }
    return false;
}

/// Every control of the window that the player can see must lie on the screen and take a touch at its middle. A
/// backdrop, which takes the touches beside the window, lies beyond the screen on purpose.
std::vector<std::string> ControlFaults(const Container& window) {
    const Rect screen{{}, Vec2(App().Host.ScreenSize())};
    std::vector<std::string> faults;
    window.ForEachDescendant([&](Widget& widget) {
        if (!widget.IsControl() || widget.Name.empty() || !widget.IsOnScreen() || IsScrolledAway(widget) ||
            !IsMeantToBeTouched(widget))
            return;
        const Rect bounds = playtest::ScreenBounds(widget);
        if (Within(screen, bounds)) return;
        if (!Within(bounds, screen)) {
            faults.push_back(fmt::format("{} is off the screen", playtest::PathOf(widget)));
        } else if (!IsReached(widget)) {
            faults.push_back(fmt::format("{} is under {}", playtest::PathOf(widget), playtest::Obstacle(widget)));
        }
    });
    return faults;
}

/// Every window of the game, in a battle so that the battle's own have what they need, on one shape of screen.
class EveryWindow : public PlayTest, public testing::WithParamInterface<Vec2i> {
protected:
    /// Until the camera and every window have come to rest.
    void AwaitRest() {
        Await("rest", [] {
            const UIServices& windows = UIServices::Instance();
            return !CameraController::Instance().OnChange &&
                   std::ranges::none_of(windows.OpenedWindows(), [&](UiEnum window) {
                       return windows.TryGetOpeningWindow(window)->IsInUiTransition;
                   });
        });
    }

    /// What went wrong in opening each window in each of its states: a text that does not fit or lacks a glyph, a
    /// control off the screen or under another, an error.
    std::vector<std::string> OpenEachIn(SystemLanguage language) {
        Host.Options.Device.Language = language;
        Host.Options.Size = GetParam();
        Start();
        StartBattle();
        AwaitRest();
        std::vector<std::string> faults;
        for (const Opening& opening : EveryOpening()) {
            const auto fault = [&](std::string_view what) {
                faults.push_back(fmt::format("{} {}: {}", opening.Window, opening.State, what));
            };
            BaseClass::BaseUi* window = UIServices::Instance().Open(opening.Window, opening.Values);
            if (!window) {
                fault("has no class");
                continue;
            }
            Game.Wait(0.5);
            for (const playtest::TextInfo& text : playtest::Texts()) {
                if (!text.fits) fault(fmt::format("{} does not fit: {}", text.path, text.text));
            }
            for (const std::string& control : ControlFaults(*window)) fault(control);
            UIServices::Instance().CloseWindow(opening.Window);
            AwaitRest();
        }
        for (const std::string& error : Host.Logged(LogLevel::Error)) faults.push_back(error);
        return faults;
    }
};

TEST_P(EveryWindow, OpensInEveryLanguageWithAllItsTextsAndControlsInPlace) {
    for (const SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::German, SystemLanguage::French, SystemLanguage::Japanese,
          SystemLanguage::Korean, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
        EXPECT_THAT(OpenEachIn(language), testing::IsEmpty()) << fmt::format("{}", language);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryWindow, testing::Values(Vec2i{750, 1334}, Vec2i{750, 1624}, Vec2i{750, 1750}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
