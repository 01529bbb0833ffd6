/*
 * Gathers promised amounts into one debt, which the first timer or an earlier Pay settles whole.
 */
#include "meta/rewards/PromisedGold.h"

#include "config/Amounts.h"
#include "data/PlayerDataServices.h"
#include "framework/timers/TimerService.h"

void PromisedGold::Promise(int amount) {
    constexpr float kWaitSeconds = 0.5f;
    _owed = SaturatedSum(_owed, amount);
    Pellory::TimerService::Instance().Decrease(kWaitSeconds, [this] { Pay(); });
}

void PromisedGold::Pay() {
    // Promises of 10 and 5 are paid together as 15, and the second timer then finds zero.
    if (_owed != 0) PlayerDataServices::Instance().AddGold(std::exchange(_owed, 0));
}
