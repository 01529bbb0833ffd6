/*
 * Sets up a battle's towers from a level layout, keeps them in a registry by id, and colours the
 * pieces they are made of. CreateTower settles the colours of the computer sides before it takes a
 * tower from the pool, because each record's group is translated through them. Pausing, ice,
 * recycling and the searches all go through AllBuild, which AddBuildAI fills and Recycle empties.
 * Colouring ends in one overload of ChangeTowerColor, which gives a single piece the light and
 * dark colour of a group.
 */
#include "battle/towers/BuildServices.h"

#include "battle/paths/BattlePathServices.h"
#include "battle/soldiers/RoleAI.h"
#include "battle/state/BattleServices.h"
#include "battle/state/Pooled.h"
#include "battle/towers/Floor.h"
#include "config/levels/LevelConfig.h"
#include "config/tables/ConfigService.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "framework/pools/ObjectPoolHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

/// In the order in which their first towers appear.
std::vector<GroupType> ComputerGroupsOf(const LevelConfig& layout) {
    std::vector<GroupType> groups;
    for (const BuildStartData& tower : layout.BuildStartDatas) {
        // Groups Zero and One never enter the list, so no colour is mapped for them and
        // PlayedGroup returns them unchanged. Towers of groups 1, 3, 0, 2, 3 give the list 3, 2.
        if (tower.GroupType > GroupType::One && !std::ranges::count(groups, tower.GroupType)) {
            groups.push_back(tower.GroupType);
        }
    }
    return groups;
}

}  // namespace

void BuildServices::CreateTower(const LevelConfig& levelConfig, bool initUI) {
    ChooseEnemyColors(levelConfig);
    // Each record is a copy, so the translated group reaches the tower but leaves the level's
    // layout as it was.
    for (BuildStartData record : levelConfig.BuildStartDatas) {
        record.GroupType = PlayedGroup(record.GroupType);
        BuildAI& tower = TakePooled(TowerName, AssetsBundles::Build).GetOrAddComponent<BuildAI>();
        tower.Init(record);
        tower.RunTimeInit(initUI);
    }
}

void BuildServices::ChooseEnemyColors(const LevelConfig& levelConfig) {
    // Cleared before any early return, so a level without usable colours is played in the layout's
    // own groups and not in those of the battle before.
    colorData.clear();
    const auto* level = Tables().Get<LevelInfoConfig>(PlayerDataServices::Instance().NowLevelId.Value());
    if (!level || level->EnemyColor.empty()) return;

    const std::vector<GroupType> groups = ComputerGroupsOf(levelConfig);
    // Colours are matched to groups by position alone, so with unequal counts none is applied.
    if (groups.size() != level->EnemyColor.size()) {
        LogWarning("当前关卡{}使用的是{}的关卡数据,但是颜色属性对不齐", level->Id, levelConfig.LevelId);
        LogInfo("即将使用原始数据");
        return;
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // With groups 3, 2 and colours 4, 5, group 3 is played as 4 and group 2 as 5.
        colorData[groups[index]] = static_cast<GroupType>(level->EnemyColor[index]);
    }
}

void BuildServices::AddBuildAI(int id, BuildAI& buildAI) {
    if (!AllBuild.contains(id)) AllBuild[id] = buildAI;
}

void BuildServices::Pause(bool isPause) {
    for (const auto& [id, tower] : AllBuild) tower->SetEnabled(!isPause);
}

void BuildServices::UpdateIce() {
    for (const auto& [id, tower] : AllBuild) {
        if (tower->DoIceAni) tower->UpdateIce();
    }
}

void BuildServices::Recycle(bool isResetGame) {
    // Walks a copy, so a tower may change the registry while it is recycled. Each tower resets
    // itself before its object goes back to the pool.
    for (const auto& tower : AllTowers()) {
        tower->Recycle();
        Helper::ObjectPoolHelper::Instance().Push(tower->Owner());
    }
    if (isResetGame) PushAllBrid();
    AllBuild.clear();
}

BuildAI* BuildServices::GetBuildAI(int id) const {
    return AllBuild.ValueOr(id, nullptr).Get();
}

BuildAI* BuildServices::GetClosestBuildAi(Vec3 pos) const {
    const float radius = GameConfigService::Instance().GameContentValueConfig->ClosestBuildAdsorb;
    for (const auto& [id, tower] : AllBuild) {
        if (glm::distance(tower->Pos(), pos) <= radius) return tower.Get();
    }
    return nullptr;
}

Towers BuildServices::AllTowers() const {
    Towers towers;
    for (const auto& [id, tower] : AllBuild) towers.push_back(tower);
    return towers;
}

Towers BuildServices::FindGroupBuildAi(GroupType groupType) const {
    Towers towers = AllTowers();
    std::erase_if(towers, [groupType](const auto& tower) { return !tower->IsGroup(groupType); });
    return towers;
}

bool BuildServices::CheckAllBuildGroup() const {
    const Towers towers = AllTowers();
    // With no towers the result is true, and the lambda that reads the front element does not run.
    return std::ranges::all_of(towers, [&](const auto& tower) { return tower->IsGroup(*towers.front()); });
}

void BuildServices::GetCanAttackPath(BuildAI& buildAi, std::vector<Link>& attackPath,
                                     std::vector<Link>& defencePath) const {
    for (const auto& [id, other] : AllBuild) {
        // The link list of `buildAi` alone decides; whether the other tower lists it in turn is
        // not asked.
        if (other->IsGroup(buildAi) || !buildAi.IsCanLink(id)) continue;
        const PathDirType direction = BattlePathServices::Instance().GetBattlePathMeg(buildAi, *other);
        if (direction == PathDirType::N) attackPath.emplace_back(buildAi, other);
        // The link still names `buildAi` first, although here the other tower is the one that
        // sends. Pairs in any further direction go into neither list.
        if (direction == PathDirType::BtoA) defencePath.emplace_back(buildAi, other);
    }
}

bool BuildServices::GetCanAttackPath(BuildAI& buildAi, std::vector<Link>& attackPath) const {
    // One vector serves as both lists, so the two kinds stand mixed in registry order. Nothing is
    // cleared first: links already in it count towards the result.
    GetCanAttackPath(buildAi, attackPath, attackPath);
    return !attackPath.empty();
}

std::string BuildServices::GetTowerName(RoleType roleType, FloorBuildType type) {
    // Both values go in by name, so renaming an enumerator changes the template that is asked for.
    return fmt::format("{}_{}", roleType, type);
}

Floor& BuildServices::CreateOneFloor(GroupType groupType, RoleType roleType, FloorBuildType floorType) const {
    Floor& piece = TakePooled(GetTowerName(roleType, floorType), AssetsBundles::Build).GetOrAddComponent<Floor>();
    // A pooled piece may still wear the colours of its last tower, so it is coloured each time it
    // is taken.
    ChangeTowerColor(groupType, piece);
    return piece;
}

void BuildServices::ChangeTowerColor(GroupType groupType, const Ref<Floor>& floor) const {
    if (!floor) return;
    const BattleServices& battle = BattleServices::Instance();
    floor->SetColor(battle.GetGroupColor(groupType, BattleServices::Light),
                    battle.GetGroupColor(groupType, BattleServices::Dark));
}

void BuildServices::ChangeTowerColor(const BuildAI& buildAi) const {
    ChangeTowerColor(buildAi.MyGroupType(), buildAi.Bottom);
    ChangeTowerColor(buildAi.MyGroupType(), buildAi.Top);
}

void BuildServices::ChangeTowerFloor(GroupType type, const BuildAI& buildAi) const {
    // The group comes as an argument, so the storeys can take a colour other than that of the
    // tower's present group.
    for (const auto& storey : buildAi.BuildData.Builds) ChangeTowerColor(type, storey);
}

RoleAI& BuildServices::CreateRole() {
    return GameObject::Create("RoleParent").AddComponent<RoleAI>();
}
