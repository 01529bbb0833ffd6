#include <ranges>

#include "battle/opponents/PlayerAI.h"
#include "battle/paths/BattlePathServices.h"
#include "battle/towers/BuildServices.h"
#include "framework/util/ListHelper.h"

using namespace Pellory;

namespace {

BattlePathServices& Paths() {
    return BattlePathServices::Instance();
}

/// A friend who sends the other way is turned round only when he needs the soldiers more.
bool IsWorthAiding(const BuildAI& sender, const BuildAI& target) {
    if (sender.IsBuildAI(target) || !sender.IsCanLink(target.BuildId())) return false;
    const PathDirType direction = Paths().GetBattlePathMeg(sender, target);
    if (direction != PathDirType::BtoA) return direction == PathDirType::N;
    return target.IsInNeedBackUp() ||
           (sender.NumberChangeType == CountTrend::Full && target.NumberChangeType != CountTrend::Full);
}

bool CanDoWithoutAid(const BuildAI& tower) {
    if (tower.NumberChangeType != CountTrend::Rising) return tower.NumberChangeType == CountTrend::Full;
    return 2 * tower.Count() > tower.MaxCount() || tower.BeSelfAddPath().size() > 1 || tower.BeAttackPath().empty();
}

}  // namespace

/// A turn: perhaps a rescue, and then one new path, from the towers that can best afford it.
void PlayerAI::CheckAllBuilds() {
    const int number = RandomHelper::RandomNumber(0, AiData.AttackWeight + AiData.SelfAddWeight);
    const bool attacksFirst = number < AiData.AttackWeight;
    SortBuilds();
    if (AiData.IsKnowSaveLow) DoSaveLow();
    for (Towers* senders : {&NeedOutBuilds, &NoNeedBuilds, &NeedBackUpBuilds}) {
        if (attacksFirst ? DoAttack(*senders) || DoSelfAdd(*senders) : DoSelfAdd(*senders) || DoAttack(*senders))
            return;
    }
}

void PlayerAI::SortBuilds() {
    std::ranges::stable_sort(MyBuilds, std::greater(), &BuildAI::Count);
    NeedOutBuilds = NoNeedBuilds = NeedBackUpBuilds = {};
    for (const auto& tower : MyBuilds) {
        tower->CheckNumberChangeType();
        Towers& alike = tower->IsInNeedOut()      ? NeedOutBuilds
                        : tower->IsInNeedBackUp() ? NeedBackUpBuilds
                                                  : NoNeedBuilds;
        alike.push_back(tower);
    }
}

/// The smallest falling tower that can be helped gets a path from the largest one that thrives.
void PlayerAI::DoSaveLow() {
    for (const auto& falling : NeedBackUpBuilds | std::views::reverse) {
        for (const auto& rescuer : NeedOutBuilds) {
            if (!rescuer->IsCanLink(falling->BuildId())) continue;
            if (rescuer->CanAddPath() || (AiData.IsTryingCutPath && TryCutSelfAddPath(*falling))) {
                Paths().AddBattlePath(*rescuer, *falling);
                return;
            }
        }
    }
}

/// The first sender with a free exit and a foe in reach attacks one of them at random.
bool PlayerAI::DoAttack(Towers& senders) const {
    Prefer(TowerGainType::Attack, senders);
    for (const auto& sender : senders) {
        std::vector<BuildServices::Link> canAttackPath;
        if (!sender->CanAddPath() || !BuildServices::Instance().GetCanAttackPath(*sender, canAttackPath)) continue;
        Paths().AddBattlePath(*sender, *ListHelper::ListRandom(canAttackPath).second);
        return true;
    }
    return false;
}

/// The first sender that can aids the smallest friend who is worth it.
bool PlayerAI::DoSelfAdd(Towers& senders) const {
    Prefer(TowerGainType::Defence, senders);
    for (const auto& sender : senders) {
        for (const auto& target : MyBuilds | std::views::reverse) {
            if (!IsWorthAiding(*sender, *target) || !FreeExit(*sender)) continue;
            Paths().AddBattlePath(*sender, *target);
            return true;
        }
    }
    return false;
}

void PlayerAI::Prefer(TowerGainType gain, Towers& towers) const {
    if (!AiData.IsKnowSpecialTower) return;
    std::ranges::stable_partition(towers, [gain](const auto& tower) { return tower->BuildData.TowerType == gain; });
}

/// Whether the tower has a free exit, or could be given one by a cut.
bool PlayerAI::FreeExit(BuildAI& tower) const {
    return tower.CanAddPath() || (AiData.IsTryingCutPath && TryCutSelfAddPath(tower));
}

bool PlayerAI::TryCutSelfAddPath(BuildAI& buildAi) {
    for (const auto& aided : buildAi.SelfAddPath()) {
        if (!CanDoWithoutAid(*aided)) continue;
        Paths().RemovePath(buildAi, *aided);
        return true;
    }
    return false;
}

bool PlayerAI::TryCutAttackPath(BuildAI& buildAi) {
    const Towers attacked = buildAi.AttackPath();
    if (!attacked.empty()) Paths().RemovePath(buildAi, *attacked.front());
    return !attacked.empty();
}
