/*
 * Carries the fake tutorial through start, step and end around one running guide, and sends a game
 * reset on to the battle's shared services.
 */
#include "battle/support/FakeGame.h"

#include "battle/camera/CameraController.h"
#include "battle/field/BarrierServices.h"
#include "battle/paths/LineServices.h"
#include "battle/state/BattleServices.h"

bool FakeTutorial::StartGuide(GuideType type, bool skipInGuide) {
    if (!IsHaveGuide(type) || (InGuide() && !skipInGuide)) return false;
    Running = type;
    return true;
}

bool FakeTutorial::DoStepGuide(GuideType type, StepCodes codes) {
    if (Running == type) Accepted.push_back(codes);
    return Running == type;
}

void FakeTutorial::Finish(GuideType type) {
    Pending.erase(type);
    // Running is cleared before Over fires, so a listener that asks InGuide no longer meets the
    // guide that has just ended.
    if (Running == type) Running = GuideType::Null;
    Over(type);
}

void FakeGame::RecycleResources(bool isResetGame) {
    BattleServices::Instance().Recycle(isResetGame);
    LineServices::Instance().RecycleAllLine();
    BarrierServices::Instance().ClearAllBarrier();
}

void FakeGame::BackToMainMenu() {
    RecycleResources(true);
    CameraController::Instance().SetCameraWhenFree(CameraType::Main);
}
