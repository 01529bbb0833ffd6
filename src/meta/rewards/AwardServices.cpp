/*
 * Looks up an award row and books its gold and props, each multiplied by the rate.
 */
#include "meta/rewards/AwardServices.h"

#include "battle/props/PropServices.h"
#include "config/Amounts.h"
#include "config/tables/AwardConfig.h"
#include "config/tables/PropConfig.h"
#include "data/PlayerDataServices.h"
#include "meta/rewards/GoldServices.h"

using namespace Pellory;

void AwardServices::GetAward(int id, int rate) {
    engine::LogInfo("领取奖励:\n{0}:::{1}", id, rate);
    // Set before the two calls below, which read the rate from this field; called on their own,
    // they use the last one.
    AwardRate = rate;
    const AwardConfig& config = Tables().At<AwardConfig>(id);
    TryGetGold(config);
    TryGetProp(config);
}

void AwardServices::TryGetGold(const AwardConfig& config) const {
    if (config.Gold <= 0) return;
    // A rate of 2 on a row with 50 gold pays 100.
    PlayerDataServices::Instance().AddGold(SaturatedProduct(AwardRate, config.Gold));
    GoldServices::Instance().TryFlyGold();
}

void AwardServices::TryGetProp(const AwardConfig& config) const {
    for (const auto& [prop, count] : ToItemAmounts(0, config.PropID)) {
        PropServices::Instance().AddProp(Tables().Get<PropConfig>(prop), SaturatedProduct(AwardRate, count));
    }
}
