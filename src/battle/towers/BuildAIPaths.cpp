#include "battle/paths/BattlePathData.h"
#include "battle/paths/BattlePathServices.h"
#include "battle/towers/BuildAI.h"
#include "engine/core/Log.h"

using namespace engine;

bool BuildAI::IsCanLink(int buildId) const {
    return std::ranges::count(BuildStartData.CanLinkBuildId, buildId) > 0;
}

int BuildAI::MaxExit() const {
    return static_cast<int>(std::ranges::count_if(exitNumberArea, [this](int needed) { return Count() >= needed; }));
}

/// A tower that shrinks keeps the paths it has, even more of them than it has exits.
int BuildAI::ResidueExit() const {
    return std::max(MaxExit() - static_cast<int>(AllPtah.size()), 0);
}

ExitUse BuildAI::ExitState(int index) const {
    if (index >= std::ssize(exitNumberArea) || Count() < exitNumberArea[index]) return ExitUse::Locked;
    return index < std::ssize(AllPtah) ? ExitUse::InUse : ExitUse::Free;
}

bool BuildAI::AddPath(BattlePathData& pathData, BuildAI& target) {
    if (HaveUsePtah(pathData.ID)) return false;
    AllPtah[pathData.ID] = {pathData, this, target};
    if (PropEffect.HaveRoleFightingRate()) AddPathParticle(pathData.ID, target);
    SyncLabel();
    return true;
}

bool BuildAI::RemovePath(int id) {
    if (!AllPtah.erase(id)) {
        LogWarning("移除路劲失败:\n路径{}:::::建筑{}", id, BuildId());
        return false;
    }
    pathIndex = 0;
    if (!HavePath()) ResetAddTime();
    RemovePathParticle(id);
    SyncLabel();
    return true;
}

/// Stops all its own sending. Whoever sends to it goes on doing so.
void BuildAI::DropPaths() {
    BattlePathServices::Instance().OnChangeGroupType(OnUsePath(), *this);
    AllPtah.clear();
    pathIndex = 0;
    ResetAddTime();
    RecyclePathParticle();
}

void BuildAI::ChangeRecordPath(bool isAdd, PathFunctionType pathFunctionType, BuildAI& buildAI) {
    Towers& partners = RecordPath[pathFunctionType];
    if (isAdd) {
        partners.emplace_back(buildAI);
    } else {
        std::erase(partners, &buildAI);
    }
}

/// After a capture it sends to nobody, and those who send to it are friends or foes anew.
void BuildAI::UpdateRecordPath() {
    for (const auto& foe : AttackPath()) BattlePathData::Record(false, *this, *foe, false);
    for (const auto& ally : SelfAddPath()) BattlePathData::Record(false, *this, *ally, true);

    const Towers attackers = BeAttackPath(), helpers = BeSelfAddPath();
    const auto recordAnew = [this](BuildAI& sender, bool wasAid) {
        BattlePathData::Record(false, sender, *this, wasAid);
        BattlePathData::Record(true, sender, *this, IsGroup(sender));
    };
    for (const auto& sender : attackers) recordAnew(*sender, false);
    for (const auto& sender : helpers) recordAnew(*sender, true);
}
