#pragma once

#include "battle/props/PropItemBase.h"

/// `SoldierFighting`: the player's towers send stronger soldiers, and their paths glow.
class PropItem_5 : public PropItemBase {
    void Effect(bool isOn) override {
        for (const auto& tower : PlayerTowers()) {
            tower->PropEffect.SetRoleFightingRate(isOn ? std::trunc(Strength()) : 0);
            if (isOn) {
                for (const auto& [id, path] : tower->AllPtah) tower->AddPathParticle(id, *path.End);
            } else {
                tower->RecyclePathParticle();
            }
        }
    }
};
