#pragma once

#include <array>

#include "battle/towers/BuildAI.h"
#include "config/levels/PlayerAIData.h"

/// One side of a battle. The player's only keeps its list of towers. A computer side also takes turns: it plays its
/// scripted moves first, and after them opens the paths that it thinks best (PlayerAITactics.cpp).
class PlayerAI : public engine::Tracked {
public:
    /// Takes over the group's towers and follows their captures until `Recycle`.
    void Init(const PlayerAIData& playerAiData);
    void Recycle();
    /// Runs the turn clock on by `tickTime` seconds.
    void Update(float tickTime);
    void OnBuildChangeGroup(GroupType oldGroupType, GroupType nowGroupType, BuildAI& buildAi);

    GroupType Group() const { return PlayerAiData.GroupType; }
    /// The soldiers in all its towers.
    int GetAllBuildPoints() const;
    /// A side without towers may still win one back with the soldiers it has on the way.
    bool IsDie() const { return false; }
    bool IsCanAct() const { return Group() != GroupType::One && !IsIce; }
    /// Its towers with a free exit.
    Towers CheckBuildHavePath() const;

    /// Each cuts one path of the tower, if it can: its first attack, or aid to a tower that can do without.
    static bool TryCutAttackPath(BuildAI& buildAi);
    static bool TryCutSelfAddPath(BuildAI& buildAi);

    PlayerAIData PlayerAiData;
    AIData AiData;
    Towers MyBuilds;
    std::size_t MustDoActIndex = 0;
    float NextActTime = 0;  ///< Seconds to its next turn.
    bool IsIce = false;

private:
    bool DoMustAct();

    void CheckAllBuilds();
    void SortBuilds();
    void DoSaveLow();
    bool DoAttack(Towers& senders) const;
    bool DoSelfAdd(Towers& senders) const;
    void Prefer(TowerGainType gain, Towers& towers) const;
    bool FreeExit(BuildAI& tower) const;

    // Its towers by their trend in this turn, the largest first.
    Towers NeedOutBuilds;
    Towers NoNeedBuilds;
    Towers NeedBackUpBuilds;
};
