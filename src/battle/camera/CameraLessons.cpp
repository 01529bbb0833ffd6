/*
 * Starts or continues tutorials when the camera arrives at a view. Subscribe ties one hook per
 * tutorial to the camera's AcMoveOver, and each hook acts on the views that concern it, then lets
 * go if its tutorial is over. The lesson on views goes further and runs as a routine on the
 * camera, which watches the player's choice of view over time.
 */
#include "battle/camera/CameraLessons.h"

#include "battle/camera/CameraController.h"
#include "battle/levels/LevelServices.h"
#include "battle/ports/Tutorial.h"
#include "battle/state/BattleServices.h"
#include "framework/Port.h"

using namespace engine;
using enum GuideType;

namespace {

Tutorial& Guide() {
    return Port<Tutorial>::Get();
}

}  // namespace

void CameraLessons::Subscribe(CameraController& camera) {
    _camera = camera;
    for (const Hook hook :
         {&CameraLessons::DoFirstGame, &CameraLessons::DoUnitMeg, &CameraLessons::DoTwoGame,
          &CameraLessons::DoFirstAdTaskReward, &CameraLessons::DoUseProp, &CameraLessons::DoUseCamera}) {
        camera.AcMoveOver.Add({this, hook});
    }
}

// The hooks call this while AcMoveOver is calling them, so the event has to bear a removal during
// its own run.
void CameraLessons::Unhook(Hook hook) {
    _camera->AcMoveOver.Remove({this, hook});
}

void CameraLessons::DoFirstGame(CameraType arrivedAt) {
    if (arrivedAt == CameraType::Battle) Guide().DoStepGuide(FirstGame, {Tutorial::kFirstGameFieldInView});
    // Asked after the step above, so a tutorial which that step finishes is unhooked in the same
    // call.
    if (!Guide().IsHaveGuide(FirstGame)) Unhook(&CameraLessons::DoFirstGame);
}

void CameraLessons::DoTwoGame(CameraType arrivedAt) {
    if (arrivedAt == CameraType::Battle) Guide().DoStepGuide(TwoGame, {Tutorial::kTwoGameFieldInView});
    if (!Guide().IsHaveGuide(TwoGame)) Unhook(&CameraLessons::DoTwoGame);
}

void CameraLessons::DoUnitMeg(CameraType arrivedAt) {
    if (CameraController::IsInBattle(arrivedAt)) Guide().StartGuide(UnitMeg, true);
    if (!Guide().IsHaveGuide(UnitMeg)) Unhook(&CameraLessons::DoUnitMeg);
}

void CameraLessons::DoFirstAdTaskReward(CameraType arrivedAt) {
    if (arrivedAt == CameraType::Main) Guide().DoFirstAdTaskReward();
    if (!Guide().IsHaveGuide(FirstAdTaskReward)) Unhook(&CameraLessons::DoFirstAdTaskReward);
}

void CameraLessons::DoUseProp(CameraType arrivedAt) {
    if (CameraController::IsInBattle(arrivedAt)) Guide().StartGuide(UseProp, false);
    if (!Guide().IsHaveGuide(UseProp)) Unhook(&CameraLessons::DoUseProp);
}

void CameraLessons::DoUseCamera(CameraType arrivedAt) {
    if (arrivedAt == CameraType::BattleModel_0) firstUseCamera = true;
    // A battle that opens straight into the top-down view arrives as BattleModel_0, so the lesson
    // does not start there.
    if (arrivedAt == CameraType::Battle && Guide().StartGuide(UseCamera, false)) _camera->StartRoutine(TeachViews());
    if (!Guide().IsHaveGuide(UseCamera)) Unhook(&CameraLessons::DoUseCamera);
}

/// The player is shown to the top-down view and left to try it. If he is still there after a while, the battle stops
/// for the lesson's second half. However it ends, the battle runs on and the pause button is back.
Routine CameraLessons::TeachViews() {
    constexpr float kTrialSeconds = 10;
    constexpr unsigned kTrialOver = 1;
    constexpr const char* kPauseToken = "DoUseCamera";
    BattleServices& battle = BattleServices::Instance();

    // Forgets earlier arrivals, so that the first wait needs a new one.
    firstUseCamera = false;
    battle.SetShowBtn_Pause(false);
    co_await WaitUntil([this] { return firstUseCamera || IsViewLessonOver(); });
    // The trial counts from the arrival in the top-down view: reached at 42 seconds of game time,
    // it ends at 52. Both waits also end early once the lesson is over.
    const double trialEnd = App().Time.Game + kTrialSeconds;
    co_await WaitUntil([this, trialEnd] { return App().Time.Game >= trialEnd || IsViewLessonOver(); });

    battle.SetShowBtn_Pause(true);
    if (!IsViewLessonOver() && _camera->FVCamera == CameraType::BattleModel_0) {
        battle.GamePause(true, kPauseToken);
        // If the guide refuses the step there is nothing to wait for, and the pause is lifted at
        // once.
        if (Guide().DoStepGuide(UseCamera, {kTrialOver})) co_await WaitUntil([this] { return IsViewLessonOver(); });
        battle.GamePause(false, kPauseToken);
    }
    // The lesson can end because the battle was left or decided, with the guide still running, so
    // it is closed here.
    if (Guide().IsInGuide(UseCamera, Tutorial::kAnyStep)) Guide().GuideOver(UseCamera, GuideStepType::N, 0);
}

bool CameraLessons::IsViewLessonOver() const {
    // IsBattle follows MyCameraType, which changes as a move starts, so leaving the battle counts
    // before the camera has arrived anywhere.
    return !Guide().IsInGuide(UseCamera, Tutorial::kAnyStep) || !_camera->IsBattle() ||
           LevelServices::Instance().IsDecided();
}
