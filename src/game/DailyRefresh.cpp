/*
 * Compares the stored day with today and, when a new one has begun, runs the daily resets and
 * rewards. UpdateDay is cheap to call repeatedly, and is called during loading and then on every
 * heartbeat of TimerService.
 */
#include "game/DailyRefresh.h"

#include "data/ADDataServices.h"
#include "data/PlayerDataServices.h"
#include "framework/time/TimeHelper.h"
#include "meta/achievements/AchievementServices.h"
#include "meta/main/UIMainController.h"
#include "meta/rewards/GoldServices.h"

using Pellory::TimeHelper;

void DailyRefresh::UpdateDay() {
    if (!TimeHelper::IsGetWebTime()) return;
    LocalDataInt& lastDay = PlayerDataServices::Instance().LastPlayGameDay;
    const int today = TimeHelper::ClintNow();
    // A day earlier than the stored one is refused as well, so turning the date back brings no
    // second refresh.
    if (lastDay.Value() >= today) return;
    // Stored before the refresh, so a further call on the same day stops at the check above.
    lastDay.SetValue(today);
    RefreshDayData();
}

void DailyRefresh::RefreshDayData() {
    engine::LogInfo("每天更新一次的方法");
    PlayerDataServices& player = PlayerDataServices::Instance();
    player.ResetTodayGoldRewardCount();
    GoldServices::Instance().GetAutoGold();
    player.RefreshUpgradesCount();
    ADDataServices::Instance().ResetSuperReward();
    player.ResetAdTaskData();
    player.IsNewDay.SetValue(1);
    AchievementServices::Instance().FinishAchievement(AchievementType::LogDay);
    player.ResetSignInData();
    player.RefreshFreeShowAdCount();
    // The refresh made during loading comes before Panel_Main is opened, so there may be no window
    // to update.
    if (UIMainController* main = UIMainController::Opened()) main->RefreshDay();
}
