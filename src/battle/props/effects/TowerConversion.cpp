/*
 * Draws one of the player's towers that lacks `_gain`, converts it, and holds the battle paused
 * under that tower's name. The hold ends when the label calls `Release` or the effect is switched
 * off, whichever comes first. A filled `_pauseToken` marks a hold in progress, so a second
 * `Release` does nothing.
 */
#include "battle/props/effects/TowerConversion.h"

#include "battle/state/BattleServices.h"
#include "battle/towers/BuildServices.h"
#include "battle/towers/Com_BuildMeg.h"
#include "battle/towers/SurfaceLooks.h"
#include "framework/util/ListHelper.h"

using namespace engine;

namespace {

/// Darkens the field but for one tower; null brings the light back.
void Spotlight(const BuildAI* lit) {
    SurfaceLooks::Darken(ShaderGlobals(), lit != nullptr);
    for (const auto& tower : BuildServices::Instance().AllTowers()) tower->SetGlobal_Color(!lit || tower == lit);
}

}  // namespace

void TowerConversion::Refresh() {
    // A hold still on is given back first; otherwise `Convert` would overwrite its token and that
    // pause could not be returned.
    Effect(false);
    Effect(true);
}

void TowerConversion::Effect(bool isOn) {
    if (!isOn) return Release();
    Towers candidates = PlayerTowers();
    // If every tower already has the type, nothing is paused or darkened.
    std::erase_if(candidates, [this](const auto& tower) { return tower->BuildData.TowerType == _gain; });
    if (!candidates.empty()) Convert(*Pellory::ListHelper::ListRandom(candidates));
}

void TowerConversion::Convert(BuildAI& selectBuild) {
    selectBuild.SetTowerGainType(_gain);
    selectBuild.MyUIBuildMeg->SyncTowerType(true, Handler<>(this, &TowerConversion::Release));
    Spotlight(&selectBuild);
    _pauseToken = selectBuild.Owner().Name;
    BattleServices::Instance().GamePause(true, *_pauseToken);
}

void TowerConversion::Release() {
    const auto token = std::exchange(_pauseToken, std::nullopt);
    if (!token) return;
    Spotlight(nullptr);
    BattleServices::Instance().GamePause(false, *token);
}
