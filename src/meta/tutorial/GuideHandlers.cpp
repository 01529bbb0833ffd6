/*
 * Carries out what a tutorial step asks for, once its function index reaches the handler of the
 * running tutorial. Handlers open handbook pages, raise or lower the blocker, or pause the battle
 * and show a swiping hand. Some also report step codes through DoStepGuide, which can run the next
 * step before the handler returns, so whatever that step relies on must be set first. AskForLink
 * and the cut step leave behind the link and the path ids that TwoGameIsReturn and CanRemovePath
 * later answer from.
 */
#include "battle/camera/CameraController.h"
#include "battle/levels/LevelServices.h"
#include "battle/ports/ReturnQueue.h"
#include "battle/props/PropServices.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildServices.h"
#include "battle/towers/Floor.h"
#include "config/GameTest.h"
#include "config/tables/PropConfig.h"
#include "framework/Port.h"
#include "framework/timers/TimerService.h"
#include "meta/tutorial/GuideService.h"
#include "meta/tutorial/HandBookPage.h"
#include "meta/tutorial/UIGuideController.h"
#include "ui/UIServices.h"

using namespace engine;
using namespace Pellory;
using enum GuideType;

namespace {

// PauseBattle both pauses under this name and looks for it in the battle's PauseCode, so a pause
// held under another name is left alone.
constexpr const char* kPauseToken = "GuideService";

// Callers get a reference and need no null test, since an id that the level lacks goes to Fail
// first.
BuildAI& Tower(int id) {
    BuildAI* tower = BuildServices::Instance().GetBuildAI(id);
    if (!tower) Fail("The tutorial needs a tower {}, which this level lacks", id);
    return *tower;
}

void Explain(HandBookPage page) {
    UIServices::Instance().OpenHandBook(static_cast<int>(page), true);
}

// Opens the overlay if it is closed, whereas lowering uses only an overlay that is already up and
// so never opens one.
void RaiseBlocker() {
    UIGuideController::Open().UseObstruct(true);
}

void LowerBlocker() {
    if (UIGuideController* overlay = UIGuideController::Instance()) overlay->UseObstruct(false);
}

}  // namespace

void GuideService::DoGuideUI(GuideType type, int functionIndex) {
    EventServices::Broadcast(CustomEvent::CustomEventType::DoGuide, type, functionIndex);
}

// The handler is found by text: the formatted type follows "Guide_", so a table entry has to spell
// exactly that. FirstGame runs Guide_FirstGame, while UseAchievement has no entry and does
// nothing.
void GuideService::DoGuide(GuideType type, int functionIndex) {
    static constexpr std::pair<std::string_view, void (GuideService::*)(int)> allGuides[] = {
        {"Guide_FirstGame", &GuideService::Guide_FirstGame},
        {"Guide_TwoGame", &GuideService::Guide_TwoGame},
        {"Guide_Intensify", &GuideService::Guide_Intensify},
        {"Guide_UnitMeg", &GuideService::Guide_UnitMeg},
        {"Guide_GetSkin", &GuideService::Guide_GetSkin},
        {"Guide_Evaluate", &GuideService::Guide_Evaluate},
        {"Guide_FirstAdTaskReward", &GuideService::Guide_FirstAdTaskReward},
        {"Guide_Firstfailure", &GuideService::Guide_Firstfailure},
        {"Guide_SignIn", &GuideService::Guide_SignIn},
        {"Guide_UseProp", &GuideService::Guide_UseProp},
        {"Guide_UseCamera", &GuideService::Guide_UseCamera},
        {"Guide_SuperReward", &GuideService::Guide_SuperReward},
    };
    if (!_hasHandlers) return;
    const std::string wanted = fmt::format("Guide_{0}", type);
    for (const auto& [name, handler] : allGuides) {
        if (name == wanted) (this->*handler)(functionIndex);
    }
}

void GuideService::Guide_FirstGame(int index) {
    // These are function indices from the script. Counting goes on from 3, so kLinked is 4 and
    // kExplainExits 9, and a new name in the middle would shift all that follow it. Index 2 and
    // the closing action, -10, match no case and do nothing.
    enum { kExplainLinks = 1, kShowLink = 3, kLinked, kExplainCuts, kShowSecondLink, kShowCut, kCut, kExplainExits };
    constexpr int kHome = 2, kFirstTarget = 5, kSecondTarget = 4;
    constexpr unsigned kFirstLinkCode = 4, kCutDoneCode = 10;
    switch (index) {
        case kExplainLinks: return Explain(HandBookPage::Links);
        case kShowLink:
            // A link made before the hand came, while the camera still moved, is the link that the hand asks for.
            if (const BuildAI& home = Tower(kHome); home.HavePath()) {
                // Must come before the report, which may run further steps inside the call:
                // kShowCut reads this tower as the far end of its swipe.
                SetEndBuildAI(*home.AllPtah.begin()->second.End);
                DoStepGuide(FirstGame, {kFirstLinkCode});
                return;
            }
            return ShowLinkHand(kHome, kFirstTarget);
        case kLinked:
            CloseHaneMove();
            // The blocker goes up only while the current step has code 4, that of the first link.
            // Any other step that uses this index just puts the hand away.
            if (IsInGuide(FirstGame, kFirstLinkCode)) RaiseBlocker();
            return;
        case kExplainCuts: Explain(HandBookPage::Cuts); return LowerBlocker();
        case kShowSecondLink:
            return ShowHand(Tower(kHome).Top->Owner().Position(), Tower(kSecondTarget).Top->Owner().Position());
        case kShowCut: return ShowRemoveHand(Tower(kHome), *EndBuildAI, 0.5f);
        case kCut:
            // The hand goes first, because the report may run a next step that shows a new one,
            // which a later close would take away.
            CloseHaneMove();
            DoStepGuide(FirstGame, {kCutDoneCode});
            return;
        case kExplainExits: return Explain(HandBookPage::Exits);
    }
}

void GuideService::Guide_TwoGame(int index) {
    enum {
        kShowRightLink = 1,
        kShowLeftLink,
        kLinked,
        kShowLeftRelay,
        kShowRightRelay,
        kShowCut,
        kShowStraightLink,
        kCut,
        kLetGo,
        kExplainRelays,
    };
    constexpr int kHome = 1, kLeft = 2, kRight = 3, kEnemy = 4;
    constexpr float kWatchSeconds = 3;
    constexpr unsigned kCutDoneCode = 10;
    switch (index) {
        case kShowRightLink: return AskForLink(kHome, kRight);
        case kShowLeftLink: return AskForLink(kHome, kLeft);
        case kLinked:
            CloseHaneMove();
            RaiseBlocker();
            // One index serves three links. The report moves on by a single step, and only if the
            // next step answers to 3, 6 or 9. It comes last because that next step may lower the
            // blocker just raised.
            DoStepGuide(TwoGame, {3, 6, 9});
            return;
        // Until the three seconds are over, the blocker, the pause and the link asked for stay as
        // they were. AskForLink then changes all three.
        case kShowLeftRelay: return After(kWatchSeconds, [this] { AskForLink(kLeft, kEnemy); });
        case kShowRightRelay: return After(kWatchSeconds, [this] { AskForLink(kRight, kEnemy); });
        case kShowCut:
            LowerBlocker();
            // At 0.3 the swipe crosses the link nearer to the home tower than to its far end. It
            // needs EndBuildAI to be set by now.
            ShowRemoveHand(Tower(kHome), *EndBuildAI, 0.3f);
            // From here on CanRemovePath agrees to these ids only. Before this step the list is
            // empty and it refuses every path.
            canPathID = Tower(kHome).OnUsePath();
            return;
        case kShowStraightLink: return AskForLink(kHome, kEnemy);
        case kCut:
            // Only the pause is lifted here. The hand stays up until kLetGo closes it.
            PauseBattle(false);
            DoStepGuide(TwoGame, {kCutDoneCode});
            return;
        case kLetGo: CloseHaneMove(); return LowerBlocker();
        case kExplainRelays: return Explain(HandBookPage::Relays);
    }
}

void GuideService::Guide_Intensify(int index) {
    constexpr int kUpgraded = 2;
    if (index == kUpgraded) DoStepGuide(Intensify, {4});
}

void GuideService::Guide_UnitMeg(int index) {
    enum { kExplainTroops, kExplainDefence, kExplainAttack, kWaitForLevel };
    switch (index) {
        case kExplainTroops: return Explain(HandBookPage::Troops);
        case kExplainDefence: return Explain(HandBookPage::DefenceTowers);
        case kExplainAttack: return Explain(HandBookPage::AttackTowers);
        // The type and step index stay as they are, but IsInGuide is now false, so reports are
        // ignored until StartGuide takes the tutorial up again from its saved step.
        case kWaitForLevel: _isRunning = false;
    }
}

void GuideService::Guide_GetSkin(int index) {
    constexpr int kGoOn = 5, kGoOnShortly = 8;
    if (index == kGoOn) DoStepGuide(GetSkin, {9});
    // DoStepGuide checks again when the time is up, so nothing happens if GetSkin is no longer
    // running by then.
    if (index == kGoOnShortly) After(0.3f, [this] { DoStepGuide(GetSkin, {13}); });
}

void GuideService::Guide_FirstAdTaskReward(int index) {
    if (index != 0) return;
    for (const UiEnum window : {UiEnum::Panel_GoldReward, UiEnum::Panel_PowerUp, UiEnum::Panel_SkinShop}) {
        UIServices::Instance().CloseWindow(window);
    }
}

void GuideService::Guide_Firstfailure(int index) {
    if (index == 0) Port<ReturnQueue>::Get().ChangeDoState(BackMainPriorityType::SkipPowerUp, false);
}

void GuideService::Guide_UseProp(int index) {
    constexpr int kGiveProp = 1, kGift = 100;
    if (index != kGiveProp) return;
    const PropConfig& gift = Tables().At<PropConfig>(kGift);
    UIServices::Instance().OpenPropMeg(gift, PropMegState::Gained);
    PropServices::Instance().AddProp(gift, 1);
}

void GuideService::Guide_UseCamera(int index) {
    if (index == 1) Explain(HandBookPage::Camera);
}

void GuideService::Guide_SuperReward(int index) {
    // Index 1 opens the reward regardless of the result, index 0 only when the battle was not won.
    if (index == 1 || (index == 0 && !LevelServices::Instance().Victory)) {
        Port<ReturnQueue>::Get().ChangeDoState(BackMainPriorityType::OpenSuperReward, true);
    }
}

void GuideService::ShowMask(Widget& control, MaskType shape, Action complete, Action click) {
    // The click action depends on the animation: the overlay starts to wait for a tap only after
    // the frame has closed in.
    UIGuideController::Open().ShowMask(control, shape, /*animate=*/true, std::move(complete), std::move(click));
}

void GuideService::ShowHand(Vec3 start, Vec3 end) {
    PauseBattle(true);
    UIGuideController::Open().ShowHand(start, end);
}

void GuideService::ShowLinkHand(int startBuildId, int endBuildId) {
    ShowHand(Tower(startBuildId).Pos(), Tower(endBuildId).Pos());
}

// With `a` at the origin, `b` at (0, 0, 10) and a rate of 0.3, the middle is (0, 0, 3) and the
// hand moves from (-5, 0, 3) to (5, 0, 3), straight across the link.
void GuideService::ShowRemoveHand(const BuildAI& a, const BuildAI& b, float disRate) {
    constexpr float kHalfSweep = 5;
    const Vec3 middle = glm::mix(a.Pos(), b.Pos(), disRate);
    const Vec3 toTheRight = FromEuler({0, 90, 0}) * Normalized(b.Pos() - a.Pos()) * kHalfSweep;
    ShowHand(middle - toTheRight, middle + toTheRight);
}

void GuideService::CloseHaneMove() {
    PauseBattle(false);
    if (UIGuideController* overlay = UIGuideController::Instance()) overlay->CloseHand();
}

// The pair has a direction: after a call with (1, 3), TwoGameIsReturn lets 1 to 3 pass but turns
// back 3 to 1.
void GuideService::AskForLink(int startBuildId, int endBuildId) {
    LowerBlocker();
    ShowLinkHand(startBuildId, endBuildId);
    targetPathID = {startBuildId, endBuildId};
}

// True means that the link is refused. Outside the second lesson, or while the camera is not in
// its battle state, nothing is refused.
bool GuideService::TwoGameIsReturn(int startBuildId, int endBuildId) {
    if (MyGuideType != TwoGame || !CameraController::Instance().IsBattle()) return false;
    if (targetPathID == std::pair(startBuildId, endBuildId)) return false;
    if (GameTest::Instance().LogGuide) {
        const std::string expected = fmt::format("({}, {})", targetPathID.first, targetPathID.second);
        LogInfo("连接目标与预期不符\nValue：（{0},{1}）____Target：{2}", startBuildId, endBuildId, expected);
    }
    return true;
}

bool GuideService::CanRemovePath(int pathId) {
    return std::ranges::count(canPathID, pathId) > 0;
}

void GuideService::SetEndBuildAI(BuildAI& tower) {
    EndBuildAI = tower;
}

void GuideService::After(float seconds, Action action) {
    // There is one slot, kept so that PutAway can end the wait. A new delay takes the place of the
    // last one here.
    _delay = TimerService::Instance().Decrease(seconds, std::move(action));
}

/// The tutorial holds one token at most, however its steps are ordered.
void GuideService::PauseBattle(bool isPaused) {
    BattleServices& battle = BattleServices::Instance();
    const bool holdsToken = std::ranges::count(battle.PauseCode, kPauseToken) > 0;
    // Acts only on a change: a second hand shown during a pause adds no second token, and a
    // release without a token does nothing.
    if (isPaused != holdsToken) battle.GamePause(isPaused, kPauseToken);
}

// The delay ends first, so that a waiting AskForLink cannot pause the battle and reopen the
// overlay afterwards. The tutorial's type and step are untouched, which BattleOver relies on.
void GuideService::PutAway() {
    if (_delay) _delay->SetTerminate(true);
    PauseBattle(false);
    UIServices::Instance().CloseWindow(UiEnum::Panel_Guide);
    UIServices::Instance().CloseWindow(UiEnum::Panel_HandBook);
}
