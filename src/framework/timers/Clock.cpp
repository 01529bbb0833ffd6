#include "framework/timers/Clock.h"

#include "engine/core/Application.h"

namespace Pellory {

constexpr float kStep = engine::FrameTime::kFixedStep;

Clock::Clock(float time, engine::Action onComplete, float interval, Tick onTimer)
    : onTimer(std::move(onTimer)), onComplete(std::move(onComplete)), _time(time), _interval(interval) {}

bool Clock::Increase() {
    if (_isPause) return false;
    _time += kStep;
    return TickWhenDue();
}

bool Clock::Decrease() {
    if (_isPause) return false;
    _time -= kStep;
    const bool endsEarly = TickWhenDue();
    if (_time > 0) return endsEarly;
    // Marked first, so that a completion that throws does not run again at every step.
    _isTerminate = true;
    if (onComplete) onComplete();
    return true;
}

bool Clock::TickWhenDue() {
    _sum += kStep;
    if (_sum <= _interval) return false;
    _sum -= _interval;
    return onTimer && onTimer();
}

}  // namespace Pellory
