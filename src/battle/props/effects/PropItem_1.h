#pragma once

#include "battle/opponents/PlayerAIServices.h"
#include "battle/props/PropItemBase.h"
#include "battle/towers/BuildServices.h"
#include "framework/util/ListHelper.h"

/// `SlowDown`: the towers of one computer side, drawn by lot, produce more slowly.
class PropItem_1 : public PropItemBase {
public:
    void OnStart() override {
        groupTarget = Pellory::ListHelper::ListRandom(PlayerAIServices::Instance().StandingComputerSides())->Group();
        Effect(true);
    }

private:
    void Effect(bool isOn) override {
        SetPace(BuildServices::Instance().FindGroupBuildAi(groupTarget), /*isFaster=*/false, isOn ? Strength() : 0);
    }

    GroupType groupTarget = GroupType::Zero;
};
