/*
 * Keeps clocks that count up and clocks that count down in two lists, and steps both lists in each
 * Update. A clock leaves its list once it is terminated or its step answers true.
 */
#include "framework/timers/TimerService.h"

namespace Pellory {

namespace {

/// Walks by index, because a callback may append to the list.
void StepAll(std::vector<std::shared_ptr<Clock>>& clocks, bool (Clock::*step)()) {
    for (std::size_t index = 0; index < clocks.size();) {
        // This refers to the clock, not to its slot in the list, so it stays valid when a callback
        // appends and the vector reallocates.
        Clock& clock = *clocks[index];
        if (clock.isTerminate() || (clock.*step)()) {
            // The index stays put, since the next clock has just moved into this place.
            clocks.erase(clocks.begin() + index);
        } else {
            ++index;
        }
    }
}

}  // namespace

TimerService::TimerService() {
    Increase(0, 1, [this] {
        OneSecondIncrease();
        // Answering false keeps the heartbeat clock running.
        return false;
    });
}

std::shared_ptr<Clock> TimerService::Increase(float time, float interval, Clock::Tick onTimer) {
    return _increase.emplace_back(std::make_shared<Clock>(time, nullptr, interval, std::move(onTimer)));
}

std::shared_ptr<Clock> TimerService::Decrease(float time, engine::Action onComplete, float interval,
                                              Clock::Tick onTimer) {
    return _decrease.emplace_back(std::make_shared<Clock>(time, std::move(onComplete), interval, std::move(onTimer)));
}

void TimerService::Update() {
    StepAll(_increase, &Clock::Increase);
    StepAll(_decrease, &Clock::Decrease);
}

}  // namespace Pellory
