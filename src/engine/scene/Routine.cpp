/*
 * Makes the waits and decides when a suspended routine goes on. `await_transform` stores the wait
 * in the promise, and `ResumeIfDue` later holds it against the moment, frame and game time.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Application.h"

namespace engine {

Wait NextFrame() {
    return {.Frame = App().Time.Frame + 1};
}

Wait WaitForSeconds(float seconds) {
    return {.GameTime = App().Time.Game + seconds, .Frame = App().Time.Frame + 1};
}

Wait WaitForFixedUpdate() {
    return {.At = Wait::Moment::FixedStep};
}

Wait WaitForEndOfFrame() {
    return {.At = Wait::Moment::EndOfFrame};
}

void Routine::promise_type::unhandled_exception() {
    ReportCurrentException();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
    Waiting = wait;
    // Without this, the condition of an earlier `WaitUntil` would also hold up this plain wait.
    Condition = nullptr;
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const WaitUntil& wait) {
    Waiting = NextFrame();
    Condition = wait.Condition;
    return {.IsOver = Condition()};
}

void Routine::ResumeIfDue(Wait::Moment moment) {
    const promise_type& promise = _handle.promise();
    const Wait& wait = promise.Waiting;
    const bool isDue = wait.At == moment && App().Time.Frame >= wait.Frame && App().Time.Game >= wait.GameTime;
    // The condition is tested last, so it is not called before the rest of the wait is over.
    if (isDue && (!promise.Condition || promise.Condition())) _handle.resume();
}

}  // namespace engine
