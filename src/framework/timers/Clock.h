#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace Pellory {

/// One timer of `TimerService`. It counts seconds in fixed steps, up or down, and ticks at most once a step.
class Clock {
public:
    /// Answers true to end the clock.
    using Tick = std::function<bool()>;

    Clock(float time, engine::Action onComplete, float interval, Tick onTimer);

    /// Each takes one fixed step and answers whether the clock has finished.
    bool Increase();
    bool Decrease();

    void Pause() { _isPause = true; }
    void Resume() { _isPause = false; }
    bool isPause() const { return _isPause; }

    float time() const { return _time; }
    void SetTime(float time) { _time = time; }
    void SetInterval(float interval) { _interval = interval; }

    /// A terminated clock is dropped at its next step without running anything.
    bool isTerminate() const { return _isTerminate; }
    void SetTerminate(bool terminate) { _isTerminate = terminate; }

    Tick onTimer;
    engine::Action onComplete;  ///< Runs when a countdown reaches zero, not when a tick ends it early.

private:
    bool TickWhenDue();

    float _time;
    float _interval;
    float _sum = 0;
    bool _isPause = false;
    bool _isTerminate = false;
};

}  // namespace Pellory
