/*
 * Turns delayed actions into small coroutines started on a host component. Game-time delays and
 * the DELAY kinds go through After, which awaits a single Wait, while real-time delays go through
 * AtRealTime, which looks at the clock once a frame.
 */
#include "framework/timers/CoroutineHelper.h"

#include "engine/core/Application.h"

namespace Pellory {

using namespace engine;

namespace {

// Both parameters are taken by value, because the coroutine still needs them after its caller has
// returned.
Routine After(Wait wait, Action action) {
    co_await wait;
    if (action) action();
}

Routine AtRealTime(double time, Action action) {
    while (App().Time.Real < time) co_await NextFrame();
    if (action) action();
}

Wait WaitOf(DELAY delay) {
    switch (delay) {
        case DELAY::WaitForFixedUpdate: return WaitForFixedUpdate();
        case DELAY::WaitForEndOfFrame: return WaitForEndOfFrame();
        default: return NextFrame();
    }
}

}  // namespace

Ref<RunningRoutine> CoroutineHelper::DelayToDo(Component& host, float delayTime, Action action, bool ignoreTimeScale) {
    // The deadline is fixed once, here: at real time 12.5 a delay of 2 runs in the first frame at
    // or past 14.5.
    if (ignoreTimeScale) return host.StartRoutine(AtRealTime(App().Time.Real + delayTime, std::move(action)));
    return host.StartRoutine(After(WaitForSeconds(delayTime), std::move(action)));
}

void CoroutineHelper::DelayToDo(Component& host, DELAY delay, Action action) {
    host.StartRoutine(After(WaitOf(delay), std::move(action)));
}

}  // namespace Pellory
