#include "battle/props/effects/PropItem_3.h"

#include "battle/props/PropServices.h"

void PropItem_3::OnStart() {
    const std::string effectName = PropServices::GetParticleName(PropType::Invincible).value();
    for (const auto& tower : PlayerTowers()) HuDunMegs.emplace_back(*tower, effectName);
    Effect(true);
}

/// The shields sink shortly before the end, and rise again if another use puts the end off.
void PropItem_3::Updata() {
    constexpr float kFadeSeconds = 1.5f;
    PropItemBase::Updata();
    for (HuDunMeg& shield : HuDunMegs) {
        if (SecondsLeft() > kFadeSeconds) {
            shield.Appear();
        } else {
            shield.Vanish();
        }
        shield.Update();
    }
}

void PropItem_3::Recycle() {
    for (HuDunMeg& shield : HuDunMegs) shield.Recycle();
    HuDunMegs.clear();
}

void PropItem_3::Effect(bool isOn) {
    for (const HuDunMeg& shield : HuDunMegs) shield.buildAI->PropEffect.SetInvincible(isOn);
}
