/*
 * Decides which tutorial may run and moves it through its script. StartGuide checks the conditions
 * and picks the step to resume at, TryDoGuide acts out the current step, and DoStepGuide advances
 * by one when a reported code fits the next step. An action may itself report codes, so TryDoGuide
 * can be entered again from within Act, and the running state has to be read afresh afterwards.
 * GuideOver books the end in the player data and in Record, a cache that answers until
 * DataTryCloseGuide clears it.
 */
#include "meta/tutorial/GuideService.h"

#include "battle/levels/LevelServices.h"
#include "battle/towers/BuildAI.h"
#include "config/GameTest.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "framework/Port.h"
#include "framework/time/TimeHelper.h"
#include "services/analytics/TrackEvent.h"
#include "ui/UIServices.h"
#include "ui/ports/ReturnQueuePass.h"

using namespace engine;
using enum GuideType;

namespace {

/// The values of `LevelAstrictState` that have a meaning of their own.
enum LevelRule { kOnlyAt, kNotBefore };

// With LevelAstrict at 3, kOnlyAt accepts level 3 alone, kNotBefore accepts 3 and up, and any
// other state accepts 4 and up.
bool IsWrongLevel(const GuideStepMeg& step) {
    const int level = PlayerDataServices::Instance().NowLevelId.Value();
    switch (step.LevelAstrictState) {
        case kOnlyAt: return level != step.LevelAstrict;
        case kNotBefore: return level < step.LevelAstrict;
        default: return level <= step.LevelAstrict;
    }
}

// What is saved is a step's code, not its position. A saved 7 in a script with the codes 1, 4, 7
// gives index 2, and a code that the script does not have starts it from 0.
int ResumeIndex(GuideType type, const GuideConfig& script) {
    const auto saved = PlayerDataServices::Instance().GetGuideData(type);
    if (!saved) return 0;
    const auto step = std::ranges::find(script.Function, saved->StepCode, &GuideStepMeg::Code);
    return step == script.Function.end() ? 0 : static_cast<int>(step - script.Function.begin());
}

void RunReturnQueue() {
    Port<ReturnQueuePass>::Get().OnBackMain();
}

}  // namespace

GuideService::GuideService() {
    InitGuideData();
    // Copied before HideNowFunc marks tutorials as finished, so that the developer switch does not
    // cost the run its handlers.
    _hasHandlers = HaveGuide;
    HideNowFunc();
}

bool GuideService::IsHaveGuide() {
    return std::ranges::any_of(EnumValues<GuideType>(), [this](GuideType type) { return IsHaveGuide(type); });
}

bool GuideService::IsHaveGuide(GuideType type) {
    // StartGuide counts on this: a script whose NeedGuide is Null has no unfinished tutorial to
    // wait for.
    if (type == Null) return false;
    if (!Record.contains(type)) {
        const GuideConfig* script = GameConfigService::Instance().GetGuideMeg(type, false);
        const auto saved = PlayerDataServices::Instance().GetGuideData(type);
        // Record holds the reverse of the answer, true for finished. A tutorial without a script
        // counts as finished.
        Record[type] = !script || (saved && saved->Finish);
    }
    return !Record[type];
}

bool GuideService::IsInGuide(GuideType type, int stepCode) {
    // The step's code is unsigned, so a plain comparison would turn a negative argument into a
    // large number. cmp_equal simply finds the two unequal.
    return _isRunning && MyGuideType == type && (stepCode == kAnyStep || std::cmp_equal(stepCode, NowStep().Code));
}

bool GuideService::StartGuide(GuideType type, bool skipInGuide) {
    if (!IsHaveGuide(type) || _pauseGuide || GameTest::Instance().RetunGuide) return false;
    if (_isRunning && !skipInGuide) return false;
    const GuideConfig* script = GameConfigService::Instance().GetGuideMeg(type, true);
    const int startIndex = ResumeIndex(type, *script);
    // The restriction tested is that of the step to resume at, which need not be the first.
    if (BeAstrict(script->Function.at(startIndex), type, script->OverSendType)) return false;
    if (IsHaveGuide(script->NeedGuide)) return false;

    // All refusals lie above, so a refused start leaves the step on show in place. A tutorial that
    // is pushed aside here is not booked as finished and can be started again.
    if (_isRunning) PutAway();
    NowGuideConfig = script;
    MyGuideType = type;
    _isRunning = true;
    nowStepIndex = startIndex;
    TrackEvent::Event(EnumName(type), std::to_string(startIndex));
    TryDoGuide();
    return true;
}

/// Whether the step's restriction blocks a start. A tutorial whose only level the player has passed is given up.
bool GuideService::BeAstrict(const GuideStepMeg& step, GuideType type, GuideStepType overGuideStep) {
    if (!step.HvaeStartAstrict) return false;
    const LevelServices& levels = LevelServices::Instance();
    // On the right level a start can still be blocked, when the step asks for a victory or a
    // defeat and the last result was the other.
    if (!IsWrongLevel(step)) return step.UseVictory && step.IsVictory != levels.Victory;
    // A lesson tied to level 3 is booked as finished once the current level is 5, but at level 2
    // it just waits.
    if (!step.UseVictory && step.LevelAstrictState == kOnlyAt && step.LevelAstrict < levels.CurInfoConfig->Id) {
        GuideOver(type, overGuideStep, step.Code);
        RunReturnQueue();
    }
    return true;
}

/// Only while its button shows: the main screen hides the advert task until the network time has come.
bool GuideService::DoFirstAdTaskReward() {
    return PlayerDataServices::Instance().CanGetReward() && Pellory::TimeHelper::IsGetWebTime() &&
           UIServices::Instance().IsOnlyMain() && StartGuide(FirstAdTaskReward, false);
}

bool GuideService::DoStepGuide(GuideType type, StepCodes codes) {
    if (_pauseGuide) {
        if (!_heldReport) _heldReport = {type, std::move(codes)};
        return false;
    }
    if (!IsHaveGuide(type) || !IsInGuide(type)) return false;
    // Only the step right after the current one is asked, so codes that belong to earlier or later
    // steps are ignored, and a list of codes still advances one step.
    const auto isNext = [this](unsigned code) { return NowGuideConfig->VerifyCode(nowStepIndex + 1, code); };
    if (std::ranges::none_of(codes, isNext)) return false;
    ++nowStepIndex;
    TryDoGuide();
    return true;
}

void GuideService::SetGuideState(bool held) {
    _pauseGuide = held;
    if (held) return;
    // The hold is already off and the slot is emptied before the call, so the kept report runs
    // normally and cannot be replayed at the next release.
    if (const auto report = std::exchange(_heldReport, std::nullopt)) DoStepGuide(report->Type, report->Codes);
}

void GuideService::TryDoGuide() {
    // Saved before the action, which may run further steps: their newer saves would otherwise be
    // overwritten by this one.
    if (const auto resumeAt = NowGuideConfig->NeedSave(nowStepIndex)) {
        PlayerDataServices::Instance().SetGuideData(MyGuideType, *resumeAt, false);
    }
    Act(MyGuideType, NowStep().MyGuideStepType, NowStep().FunctionIndex);

    // The action may have reported codes of its own, and so run further steps or even the last one.
    if (MyGuideType == Null) return;
    if (nowStepIndex + 1 >= NowGuideConfig->MaxStep()) {
        EndAtLastStep();
    } else if (NowStep().HaveTouchEffect && NowStep().UseBackMain) {
        RunReturnQueue();
    }
}

// The type is a parameter because GuideOver calls this after MyGuideType has been reset. For a
// step of both kinds the windows hear of it before the handler runs.
void GuideService::Act(GuideType type, GuideStepType kind, int functionIndex) {
    const bool isBoth = kind == GuideStepType::UIAndFunction;
    if (isBoth || kind == GuideStepType::UI) DoGuideUI(type, functionIndex);
    if (isBoth || kind == GuideStepType::Function) DoGuide(type, functionIndex);
}

void GuideService::EndAtLastStep() {
    // Both are taken first, since GuideOver resets MyGuideType and a follow-up tutorial replaces
    // NowGuideConfig.
    const GuideType type = MyGuideType;
    const GuideConfig& script = *NowGuideConfig;
    GuideOver(type, script.OverSendType, NowStep().Code);
    _guideOverAction(type);
    if (script.NextGuide != Null) {
        StartGuide(script.NextGuide, false);
        return;
    }
    InitGuideData();
    if (script.EndUseBackMain) RunReturnQueue();
}

void GuideService::GuideOver(GuideType type, GuideStepType overGuideStep, unsigned code) {
    Record[type] = true;
    PlayerDataServices::Instance().SetGuideData(type, code, true);
    // BeAstrict can end a tutorial that is not the running one, which must then keep its state.
    if (type == MyGuideType) {
        MyGuideType = Null;
        _isRunning = false;
    }
    Act(type, overGuideStep, kClosingAction);
}

/// Whatever step a tutorial waits for will not come now, unless that is the booking of this victory. The camera ends
/// its own lesson.
void GuideService::BattleOver(bool victory) {
    constexpr std::pair<GuideType, unsigned> kBookings[] = {{FirstGame, 13}, {TwoGame, 14}};
    const auto isAwaited = [this](const std::pair<GuideType, unsigned>& booking) {
        return IsInGuide(booking.first) && NowGuideConfig->VerifyCode(nowStepIndex + 1, booking.second);
    };
    // This clears the screen but not the type or step, so the tests below still see what the
    // tutorial was waiting for.
    PutAway();
    if (!IsInGuide(UseCamera) && !(victory && std::ranges::any_of(kBookings, isAwaited))) DataTryCloseGuide();
}

/// A lesson of the first two battles starts over as a start from the main screen would, and goes on as the camera's
/// arrival would take it on.
void GuideService::BattleRestarted() {
    constexpr std::pair<GuideType, unsigned> kFieldInView[] = {{FirstGame, kFirstGameFieldInView},
                                                               {TwoGame, kTwoGameFieldInView}};
    for (const auto& [type, code] : kFieldInView) {
        // A finished or refused lesson is passed over, so with FirstGame done the loop goes on to
        // TwoGame.
        if (StartGuide(type, false)) {
            DoStepGuide(type, {code});
            return;
        }
    }
}

void GuideService::DataTryCloseGuide() {
    if (MyGuideType == Null) return;
    // Clearing also drops the marks set by the developer switch, so HideNowFunc has to set them
    // again before HaveGuide is worked out. The running state is reset before Abandoned, whose
    // listeners then find no tutorial in progress.
    Record.clear();
    HideNowFunc();
    InitGuideData();
    MyGuideType = Null;
    _isRunning = false;
    PutAway();
    Abandoned();
    RunReturnQueue();
}

void GuideService::FinishGuide(GuideType type) {
    Record[type] = true;
    LogInfo("测试完成:{0}", type);
}

void GuideService::HideNowFunc() {
    if (!GameTest::Instance().HideNowFunc) return;
    for (const GuideType type : {SignIn, UseAchievement, UseProp}) FinishGuide(type);
}
