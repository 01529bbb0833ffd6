/*
 * Freezes one computer side and its towers, and lets the ice melt from sight in the last second,
 * while the halt itself lasts until `Effect(false)`. `OnStart` needs at least one standing side,
 * which `PropServices` checks before the use.
 */
#include "battle/props/effects/PropItem_0.h"

#include "battle/opponents/PlayerAIServices.h"
#include "framework/util/ListHelper.h"

void PropItem_0::OnStart() {
    playerAI = Pellory::ListHelper::ListRandom(PlayerAIServices::Instance().StandingComputerSides());
    Effect(true);
}

void PropItem_0::Updata() {
    constexpr float kThawSeconds = 1;
    PropItemBase::Updata();
    if (!send && SecondsLeft() <= kThawSeconds) Thaw();
}

void PropItem_0::Refresh() {
    PropItemBase::Refresh();
    // When the ice was already melting, the towers are iced anew, and with `send` back at false
    // they can melt a second time.
    if (std::exchange(send, false)) Effect(true);
}

void PropItem_0::Effect(bool isOn) {
    playerAI->IsIce = isOn;
    for (const auto& tower : playerAI->MyBuilds) {
        tower->PropEffect.SetIsIce(isOn);
        if (isOn) tower->ShowIceEffect(true, true);
    }
}

/// A tower that the side's last soldiers took in the meantime never froze.
void PropItem_0::Thaw() {
    send = true;
    for (const auto& tower : playerAI->MyBuilds) {
        if (tower->LooksIced()) tower->ShowIceEffect(false, true);
    }
}
