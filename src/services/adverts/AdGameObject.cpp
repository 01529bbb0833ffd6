/*
 * Runs queued actions at a fixed rate and, in a routine of its own, calls PreLoad 5 s after the
 * start and then every 30 s.
 */
#include "services/adverts/AdGameObject.h"

#include "services/adverts/AdGroupController.h"

using namespace engine;

namespace PelloryAd {
namespace {

Routine LoadInBackground() {
    constexpr float kFirstLoad = 5;
    constexpr float kBetweenLoads = 30;
    co_await WaitForSeconds(kFirstLoad);
    while (true) {
        Guarded([] { AdGroupController::Instance().PreLoad(); });
        co_await WaitForSeconds(kBetweenLoads);
    }
}

}  // namespace

void AdGameObject::AddAction(Step action) {
    AddActions.push_back(std::move(action));
}

void AdGameObject::RemoveAction(Step action) {
    // Steps handle removals before additions, so an action still waiting to be added has to leave
    // that queue here, or it would start after its removal.
    std::erase(AddActions, action);
    RemoveActions.push_back(std::move(action));
}

void AdGameObject::Start() {
    _nextStepTime = App().Time.Game;
    StartRoutine(LoadInBackground());
}

void AdGameObject::Update() {
    if (App().Time.Game < _nextStepTime) return;
    // Advances from the planned time and not from now, so lost steps are made up one per frame:
    // after a 0.5 s stall about five updates in a row run a step.
    _nextStepTime += 1.0 / kStepsPerSecond;
    RunStep();
}

void AdGameObject::RunStep() {
    for (const Step& action : std::exchange(RemoveActions, {})) Actions.Remove(action);
    for (const Step& action : std::exchange(AddActions, {})) Actions.Add(action);
    Actions();
}

}  // namespace PelloryAd
