/*
 * Changes the saved achievement records in place through Value() and then calls Save, since
 * editing the reference does not go through SetValue.
 */
#include "config/Amounts.h"
#include "data/PlayerDataServices.h"

void PlayerDataServices::AddAchievementExp(int exp) {
    Achievement.Value().EXP = SaturatedSum(GetAchievementEXP(), exp);
    Achievement.Save();
}

void PlayerDataServices::SetAchievementLevel(int id) {
    Achievement.Value().ID = id;
    Achievement.Save();
}

void PlayerDataServices::SetAchievementItemState(int id, int state) {
    // Indexing creates the record for an id not seen before.
    AchievementItems.Value()[id].GetSate = state;
    AchievementItems.Save();
}

bool PlayerDataServices::ChangeAchievementItemValue(int id, float value, float target, bool isSet) {
    LocalAchievementItem& item = AchievementItems.Value()[id];
    item.Value = isSet ? value : item.Value + value;
    const bool isFinished = item.Value >= target;
    // Progress is cut to the target on completion: 8 plus 5 against a target of 10 is stored as
    // 10, with the state set to finished. Short of the target, the state is left as it was.
    if (isFinished) item = {LocalAchievementItem::kFinished, target};
    AchievementItems.Save();
    return isFinished;
}
