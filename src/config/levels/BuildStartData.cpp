/*
 * Lifts a tower's growth limit to a tuned minimum, keeping a `MaxNum` already higher.
 */
#include "config/levels/BuildStartData.h"

#include "config/tuning/GameConfigService.h"

void BuildStartData::DetectionMaxNum() {
    constexpr int kThirdExit = 2;
    MaxNum = std::max(MaxNum, GameConfigService::Instance().GetExitNumberArea(ShowRoleType).at(kThirdExit));
}
