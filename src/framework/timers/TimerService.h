#pragma once

#include <memory>
#include <vector>

#include "framework/Singleton.h"
#include "framework/timers/Clock.h"

namespace Pellory {

/// Steps every `Clock` once per fixed step. A paused battle does not stop them.
class TimerService : public Singleton<TimerService> {
public:
    TimerService();

    /// A clock that counts up from `time` and ticks every `interval` until a tick answers true.
    std::shared_ptr<Clock> Increase(float time, float interval, Clock::Tick onTimer);
    /// A countdown of `time` seconds; without a tick it is simply a delayed call.
    std::shared_ptr<Clock> Decrease(float time, engine::Action onComplete, float interval = 1,
                                    Clock::Tick onTimer = nullptr);

    /// One fixed step. A clock started by a callback joins this step unless its list has already been walked.
    void Update();

    /// The heartbeat.
    engine::Event<> OneSecondIncrease;

private:
    std::vector<std::shared_ptr<Clock>> _increase;
    std::vector<std::shared_ptr<Clock>> _decrease;
};

}  // namespace Pellory
