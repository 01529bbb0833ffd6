/*
 * Moves gold, props, advert packs and store purchases in and out of the save. Gold changes go
 * through AddGold and UseGold, which also report the amount to the achievements. Sums and products
 * saturate instead of wrapping round.
 */
#include <cmath>

#include "config/Amounts.h"
#include "config/ports/CurrentLevel.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tables/PayConfig.h"
#include "data/PlayerDataServices.h"
#include "data/ports/AchievementProgress.h"
#include "framework/Port.h"
#include "framework/events/EventServices.h"

using namespace Pellory;

void PlayerDataServices::AddGold(int number) {
    // A negative number stops at zero: 300 and -500 leave 0.
    Gold.SetValue(std::max(SaturatedSum(Gold.Value(), number), 0));
    Port<AchievementProgress>::Get().AddAchievement(AchievementType::GetGold, static_cast<float>(number));
}

bool PlayerDataServices::UseGold(int number) {
    if (Gold.Value() < number) return false;
    // The subtraction is done in double, where it cannot overflow int, and is then brought back
    // into range.
    Gold.SetValue(Saturated(static_cast<double>(Gold.Value()) - number));
    EventServices::Broadcast(CustomEvent::CustomEventType::RefreshGold);
    Port<AchievementProgress>::Get().AddAchievement(AchievementType::UseGold, static_cast<float>(number));
    return true;
}

void PlayerDataServices::AddProp(int id, int number) {
    std::vector<LocalProp>& props = HaveProp.Value();
    if (const auto owned = std::ranges::find(props, id, &LocalProp::ID); owned != props.end()) {
        owned->Number = SaturatedSum(owned->Number, number);
    } else {
        props.push_back({id, number});
    }
    HaveProp.Save();
}

void PlayerDataServices::UseProp(int id) {
    std::vector<LocalProp>& props = HaveProp.Value();
    const auto owned = std::ranges::find(props, id, &LocalProp::ID);
    if (owned == props.end()) return;
    // A prop that runs out loses its record, so no entry with a count of 0 stays behind.
    if (--owned->Number <= 0) props.erase(owned);
    HaveProp.Save();
}

int PlayerDataServices::GetADState(int index) const {
    return ShowADState.Value().at(index);
}

void PlayerDataServices::SetADState(int index, int value) {
    // The exchange writes the new value and returns the old one, so the save is touched only on a
    // real change. An index outside the list throws.
    if (std::exchange(ShowADState.Value().at(index), value) != value) ShowADState.Save();
}

bool PlayerDataServices::CanShowAD() const {
    // Owning either pack is enough to stop adverts.
    return GetADState(NoAdvertsPack) != 1 && GetADState(CombinedPack) != 1;
}

bool PlayerDataServices::ConsumeFreeAd() {
    if (!CanConsumeFreeAd()) return false;
    FreeShowAdCount.SetValue(FreeShowAdCount.Value() - 1);
    return true;
}

int PlayerDataServices::GetStoreGold(int id) const {
    constexpr double kBundle = 500;
    const double worth =
        static_cast<double>(Tables().At<PayConfig>(id).Reward) * Port<CurrentLevel>::Get().CurrentLevelRow().Coins;
    // Only whole bundles count: a worth of 1250 gives 2.5, cut to 2, which pays 2000 on the first
    // purchase and 1000 later.
    const double bundles = std::trunc(static_cast<float>(worth) / kBundle);
    // Despite its name, CanGetDoubleGold is true once the pack was bought, hence the single bundle
    // on that branch.
    return SaturatedProduct(bundles, CanGetDoubleGold(id) ? kBundle : 2 * kBundle);
}

void PlayerDataServices::BuyStoreGold(int id) {
    // The gold must be worked out before the purchase is booked: indexing BuyGoldCount below adds
    // the id, and GetStoreGold would then pay the single amount.
    AddGold(GetStoreGold(id));
    int& purchases = BuyGoldCount.Value()[id];
    purchases = SaturatedSum(purchases, 1);
    BuyGoldCount.Save();
}

void PlayerDataServices::AddSuperReward(int value) {
    SuperReward.SetValue(SaturatedSum(SuperReward.Value(), value));
}
