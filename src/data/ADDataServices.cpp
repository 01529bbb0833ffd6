/*
 * Compares the player's saved count of super rewards with limits taken from the tuning. The count
 * itself lives in PlayerDataServices; this class holds only the two limits.
 */
#include "data/ADDataServices.h"

#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "engine/core/Random.h"

// Both limits are read once and are const, so the tuning must be loaded before this is
// constructed.
ADDataServices::ADDataServices()
    : maxSuperReward(GameConfigService::Instance().GetOpenSuperRewardCount()),
      openRate(GameConfigService::Instance().GetOpenSuperRewardRate()) {}

bool ADDataServices::CanShowSuperReward() const {
    return PlayerDataServices::Instance().GetSuperReward() < maxSuperReward;
}

bool ADDataServices::TryOpenSuperReward() const {
    constexpr int kHighestDraw = 100;
    // Once the allowance is used up, no random number is drawn.
    return CanShowSuperReward() && engine::Random::Shared().Range(1, kHighestDraw + 1) < openRate;
}

ADDataServices::Allowance ADDataServices::GetResidueSuperReward() const {
    // With a maximum of 3 and 5 opened, the residue is 0, not -2.
    return {std::max(maxSuperReward - PlayerDataServices::Instance().GetSuperReward(), 0), maxSuperReward};
}

void ADDataServices::ResetSuperReward() {
    PlayerDataServices::Instance().ResetSuperReward();
}

void ADDataServices::AddSuperReward(int value) {
    PlayerDataServices::Instance().AddSuperReward(value);
}
