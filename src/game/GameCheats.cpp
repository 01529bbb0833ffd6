/*
 * Gives gold, props and achievements, or hands over towers, by calling the same services as the
 * game itself. Nothing is kept here, so each effect lives in the service that was called.
 */
#include "game/GameCheats.h"

#include "battle/opponents/PlayerAIServices.h"
#include "battle/props/PropServices.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/BuildServices.h"
#include "config/tables/ConfigService.h"
#include "config/tables/PropConfig.h"
#include "data/PlayerDataServices.h"
#include "meta/achievements/AchievementServices.h"

using namespace Pellory;

void GameCheats::AddGold(int value) {
    PlayerDataServices::Instance().AddGold(value);
}

void GameCheats::DoGuide(AchievementType value, int count) {
    for (int done = 0; done < count; ++done) AchievementServices::Instance().FinishAchievement(value);
}

void GameCheats::AddProp(int propID) {
    constexpr int kFirstProp = 100, kAmount = 10;
    for (const PropConfig& row : Tables().GetAll<PropConfig>()) {
        // An id of 100 or more must match a row exactly, and an unknown one adds nothing. Rows of
        // type N are skipped even when asked for by id.
        const bool isWanted = propID < kFirstProp || row.Id == propID;
        if (isWanted && row.PropType != PropType::N) PropServices::Instance().AddProp(row, kAmount);
    }
}

void GameCheats::DOWin(bool isWin) {
    constexpr int kGarrison = 10;
    for (const auto& tower : BuildServices::Instance().AllTowers()) {
        if (isWin) {
            tower->OnChangeGroupType(GroupType::One);
            // Brings the tower to ten: one with 4 is given 6, and one with 25 is given -15. The
            // count is read after the change of group, so it includes whatever that change did.
            tower->AddNumber(kGarrison - tower->Count());
        } else if (PlayerAIServices::Instance().CheckSelf()) {
            // The level may play the layout's first opponent in another colour.
            tower->OnChangeGroupType(BuildServices::Instance().PlayedGroup(GroupType::Two));
        }
    }
}
