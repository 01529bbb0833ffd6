/*
 * Runs the daily sign-in over weeks cut from one flat table. The saved day id selects the week,
 * and CurSignInRate is the day within it, counted from 1, that is next to claim.
 * GetCurWeekSignInConfigs must fill the week before the current row is asked for.
 */
#include "config/Amounts.h"
#include "config/tables/PropConfig.h"
#include "config/tables/SignInConfig.h"
#include "data/PlayerDataServices.h"
#include "data/ports/PropInventory.h"
#include "framework/Port.h"

using namespace Pellory;

void PlayerDataServices::GetCurWeekSignInConfigs() {
    SignInSaveData& calendar = SignInData.Value();
    const SignInConfig* today = nullptr;
    SignInConfigs.clear();
    for (const SignInConfig& day : Tables().GetAll<SignInConfig>()) {
        // A row with this Rate closes a week, and the list is dropped only once another row
        // follows. An id found nowhere therefore leaves the last week, whose first day is taken.
        if (!SignInConfigs.empty() && SignInConfigs.back()->Rate == SignInConfigCategory::kDaysInWeek) {
            if (today) break;
            SignInConfigs.clear();
        }
        SignInConfigs.push_back(&day);
        if (day.Id == calendar.SignInId) today = &day;
    }
    if (!today) {
        today = SignInConfigs.at(0);
        calendar.SignInId = today->Id;
        SignInData.Save();
    }
    CurSignInRate = today->Rate + (calendar.CanSign == 1 ? 0 : 1);
}

void PlayerDataServices::SignIn() {
    if (SignInData.Value().CanSign != 1) return;
    SignInData.Value().CanSign = 0;
    SignInData.Save();
    ++CurSignInRate;
}

const SignInConfig& PlayerDataServices::GetCurSignInConfig() const {
    // With 7 rows, signing the last day makes the rate 8; the clamp still gives index 6, the last
    // row.
    return *SignInConfigs.at(std::min<std::size_t>(CurSignInRate, SignInConfigs.size()) - 1);
}

void PlayerDataServices::GetSignInReward(const SignInConfig& config, bool isDouble) {
    const int factor = isDouble ? 2 : 1;
    AddGold(SaturatedProduct(config.Gold, factor));
    for (const auto& [item, amount] : ToItemAmounts(0, config.Item)) {
        Port<PropInventory>::Get().AddProp(Tables().At<PropConfig>(item), SaturatedProduct(amount, factor));
    }
}

void PlayerDataServices::ResetSignInData() {
    const SignInSaveData yesterday = SignInData.Value();
    // A day not yet claimed stays open, so a missed day does not move the id on.
    if (yesterday.CanSign != 0) return;
    SignInData.SetValue({.CanSign = 1, .SignInId = SaturatedSum(yesterday.SignInId, 1)});
    GetCurWeekSignInConfigs();
    RefreshSignIn = true;
}
