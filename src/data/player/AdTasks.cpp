/*
 * Tracks the climb up the advert ladder: watched adverts raise CurRate, CurIndex picks the rung,
 * and _curTaskConfig caches that rung's table row. RefreshAdTaskConfig must run before any getter
 * that reads the cached row, and again whenever CurIndex changes.
 */
#include "config/Amounts.h"
#include "config/ports/CurrentLevel.h"
#include "config/tables/ADTaskConfig.h"
#include "data/PlayerDataServices.h"
#include "data/ports/AdTaskDisplay.h"
#include "framework/Port.h"

using namespace Pellory;

void PlayerDataServices::RefreshAdTaskConfig() {
    const std::vector<ADTaskConfig>& rungs = Tables().GetAll<ADTaskConfig>();
    const auto current = std::ranges::find(rungs, ADTaskSaveData.Value().CurIndex, &ADTaskConfig::Index);
    // An index without a row falls back to the first one, so the row alone does not tell whether a
    // rung is left; CheckHaveADTask does. An empty table makes at(0) throw.
    _curTaskConfig = current != rungs.end() ? &*current : &rungs.at(0);
}

bool PlayerDataServices::CheckHaveADTask() const {
    return ADTaskSaveData.Value().CurIndex < _adTaskMaxCount;
}

bool PlayerDataServices::CanGetReward() const {
    return CheckHaveADTask() && ADTaskSaveData.Value().CurRate >= GetCurAdTaskMaxRate();
}

void PlayerDataServices::ADTaskComplete(bool complete) {
    if (!complete) return;
    int& watched = ADTaskSaveData.Value().CurRate;
    watched = SaturatedSum(watched, 1);
    ADTaskSaveData.Save();
    Port<AdTaskDisplay>::Get().RefreshAdTask();
}

void PlayerDataServices::ChangeAdTask() {
    // CurRate is kept, so adverts count toward the next rung as well: after 3 watched, a rung
    // asking for 5 needs 2 more.
    ++ADTaskSaveData.Value().CurIndex;
    ADTaskSaveData.Save();
    RefreshAdTaskConfig();
}

int PlayerDataServices::GetCurAdTaskMultiple() const {
    return _curTaskConfig->GoldMultiple;
}

int PlayerDataServices::GetCurTaskGoldRewardNumber() const {
    return SaturatedProduct(Port<CurrentLevel>::Get().GetCurLevelGoldReward(), GetCurAdTaskMultiple());
}

int PlayerDataServices::GetCurAdTaskMaxRate() const {
    return _curTaskConfig->AdCount;
}

void PlayerDataServices::ResetAdTaskData() {
    ADTaskSaveData.SetValue({});
    RefreshAdTaskConfig();
}
