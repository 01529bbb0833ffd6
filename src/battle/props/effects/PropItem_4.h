#pragma once

#include "battle/props/PropItemBase.h"

/// `SoldierTime`: the player's towers produce faster.
class PropItem_4 : public PropItemBase {
    void Effect(bool isOn) override { SetPace(PlayerTowers(), /*isFaster=*/true, isOn ? Strength() : 0); }
};
