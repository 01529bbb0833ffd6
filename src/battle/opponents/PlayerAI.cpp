/*
 * Keeps one side's tower list in step with captures and runs a computer side's turn clock. `Init`
 * copies the tuning, collects the towers and subscribes to group changes; `Recycle` has to end
 * that subscription. `Update` counts `NextActTime` down, and a turn tries a scripted move before
 * it falls back on `CheckAllBuilds`.
 */
#include "battle/opponents/PlayerAI.h"

#include "battle/paths/BattlePathServices.h"
#include "battle/towers/BuildServices.h"
#include "config/tuning/GameConfigService.h"
#include "framework/events/EventServices.h"

using CustomEvent::CustomEventType;

void PlayerAI::Init(const PlayerAIData& playerAiData) {
    PlayerAiData = playerAiData;
    AiData = playerAiData.AiDataType == AiDataType::Inside
                 ? GameConfigService::Instance().GameAILevelConfig->PlayerAiDatas.at(playerAiData.AILevel)
                 : playerAiData.AiData;
    MyBuilds = BuildServices::Instance().FindGroupBuildAi(Group());
    MustDoActIndex = 0;
    NextActTime = AiData.StartActTime;
    IsIce = false;
    EventServices::AddListener(CustomEventType::BuildChangeGroup, this, &PlayerAI::OnBuildChangeGroup);
}

void PlayerAI::Recycle() {
    EventServices::RemoveListener(CustomEventType::BuildChangeGroup, this, &PlayerAI::OnBuildChangeGroup);
    MyBuilds.clear();
}

void PlayerAI::Update(float tickTime) {
    if (!IsCanAct()) return;
    // The tick that uses up the wait still only returns. With a wait of 1 second and ticks of 0.5,
    // two ticks count down and the third one acts.
    if (NextActTime > 0) {
        NextActTime -= tickTime;
        return;
    }
    // Set before the move, because `DoMustAct` replaces it with the wait that the scripted move
    // brings along.
    NextActTime = AiData.ActWaitTime;
    if (!DoMustAct()) CheckAllBuilds();
}

/// Uses up the next scripted move; false when there is none, or its tower has been lost.
bool PlayerAI::DoMustAct() {
    if (MustDoActIndex >= PlayerAiData.MustDoActs.size()) return false;
    // The index moves on before the tower is looked for, so a move whose tower is lost is spent,
    // not retried. Its wait still applies, though the turn then goes to `CheckAllBuilds`.
    const MustDoAct move = PlayerAiData.MustDoActs[MustDoActIndex++];
    NextActTime = move.NextWaitTime;
    if (!std::ranges::count(MyBuilds, move.FromBuildId, &BuildAI::BuildId)) return false;
    BattlePathServices::Instance().AddBattlePath(move.FromBuildId, move.ToBuildId);
    return true;
}

void PlayerAI::OnBuildChangeGroup(GroupType oldGroupType, GroupType nowGroupType, BuildAI& buildAi) {
    if (oldGroupType == Group()) {
        std::erase_if(MyBuilds, [&](const auto& tower) { return tower->IsBuildAI(buildAi); });
    } else if (nowGroupType == Group()) {
        MyBuilds.emplace_back(buildAi);
    }
}

int PlayerAI::GetAllBuildPoints() const {
    int points = 0;
    for (const auto& tower : MyBuilds) points += tower->Count();
    return points;
}

Towers PlayerAI::CheckBuildHavePath() const {
    Towers open;
    std::ranges::copy_if(MyBuilds, std::back_inserter(open), &BuildAI::CanAddPath);
    return open;
}
