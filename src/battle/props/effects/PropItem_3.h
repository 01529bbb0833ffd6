#pragma once

#include <list>

#include "battle/props/PropItemBase.h"
#include "battle/props/effects/HuDunMeg.h"

/// `Invincible`: shields the towers that the player holds when he uses it.
class PropItem_3 : public PropItemBase {
public:
    void OnStart() override;
    void Updata() override;
    void Recycle() override;

private:
    void Effect(bool isOn) override;

    std::list<HuDunMeg> HuDunMegs;
};
