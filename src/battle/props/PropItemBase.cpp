/*
 * Counts an effect's seconds and switches it off through the subclass's `Effect` when it ends.
 */
#include "battle/props/PropItemBase.h"

#include "battle/opponents/PlayerAIServices.h"
#include "battle/paths/LineServices.h"

void PropItemBase::InitData(const Pellory::PropConfig& propConfig) {
    PropData = &propConfig;
    EffectTime = {0, propConfig.Time};
}

void PropItemBase::Updata() {
    EffectTime.x += engine::DeltaTime();
}

void PropItemBase::OnEnd() {
    Effect(false);
    Recycle();
}

Towers PropItemBase::PlayerTowers() {
    return PlayerAIServices::Instance().Player->MyBuilds;
}

void PropItemBase::SetPace(const Towers& towers, bool isFaster, float percent) {
    for (const auto& tower : towers) {
        tower->PropEffect.SetTimeRate(isFaster, percent);
        tower->UpdateActivityTime();
        LineServices::Instance().ChangeSpeed(*tower, -tower->PropEffect.GetTimeRate());
    }
}
