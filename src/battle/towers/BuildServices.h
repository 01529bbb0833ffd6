#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/towers/BuildAI.h"
#include "config/levels/GridPlaneType.h"
#include "framework/Singleton.h"

namespace engine {
class Material;
}
struct LevelConfig;
struct MapPlaneData;

/// Owns what stands on the field: the towers of the running battle, the floor under them and the scenery around it.
class BuildServices : public Singleton<BuildServices> {
public:
    /// A sender and its target.
    using Link = std::pair<engine::Ref<BuildAI>, engine::Ref<BuildAI>>;
    static constexpr const char* TowerName = "Tower";

    // Towers.

    /// Builds a layout's towers, with the computer sides in the colours that the current level gives them.
    void CreateTower(const LevelConfig& levelConfig, bool initUI);
    /// The group that a group of the layout is played as.
    GroupType PlayedGroup(GroupType inLayout) const { return colorData.ValueOr(inLayout, inLayout); }
    /// The first tower to claim an id keeps it.
    void AddBuildAI(int id, BuildAI& buildAI);
    void Pause(bool isPause);
    void UpdateIce();
    /// Returns the towers to their pool; the floor tiles too when `isResetGame`.
    void Recycle(bool isResetGame);

    /// Null when there is no such tower.
    BuildAI* GetBuildAI(int id) const;
    /// The first tower, which need not be the nearest, within the snapping radius of `pos`; or null.
    BuildAI* GetClosestBuildAi(engine::Vec3 pos) const;
    /// A copy of the registry, safe to walk while towers change.
    Towers AllTowers() const;
    Towers FindGroupBuildAi(GroupType groupType) const;
    /// Whether one group, even the neutral one, holds every tower.
    bool CheckAllBuildGroup() const;
    /// Adds the foreign towers that `buildAi` could start sending to; those that send to it go to `defencePath`.
    void GetCanAttackPath(BuildAI& buildAi, std::vector<Link>& attackPath, std::vector<Link>& defencePath) const;
    /// The same into one list; true when that is not empty.
    bool GetCanAttackPath(BuildAI& buildAi, std::vector<Link>& attackPath) const;

    static std::string GetTowerName(RoleType roleType, FloorBuildType type);
    Floor& CreateOneFloor(GroupType groupType, RoleType roleType, FloorBuildType floorType) const;
    void ChangeTowerColor(GroupType groupType, const engine::Ref<Floor>& floor) const;
    /// Colours base and roof; `ChangeTowerFloor` colours the storeys.
    void ChangeTowerColor(const BuildAI& buildAi) const;
    void ChangeTowerFloor(GroupType type, const BuildAI& buildAi) const;
    /// A new soldier, as yet undressed.
    static RoleAI& CreateRole();

    // The floor and the scenery: field/BuildServicesField.cpp.

    /// Fills the tile pools while the game loads.
    void Test();
    /// The same spread over some seconds, for as long as the main view lasts.
    engine::Routine ProLoadPlanePool();
    /// Makes sure that at least `count` tiles of a kind are ready.
    void InitPool(GridPlaneType type, int count);
    /// Loads the floor's material and shows the equipped scenery.
    void InitData();
    /// Shows the scenery of that map skin and hides any other.
    void LoadMap(int id);
    /// Raises the scenery for the main view, or lowers it for a battle.
    static void MapMoveUp(bool isUp);

    void CreateMapPlane(const MapPlaneData& data);
    engine::GameObject& CreateMapPlaneGrid(GridPlaneStyleType style, GridPlaneType kind, engine::Vec2i posIndex);
    void CreatePlane(const std::vector<engine::Vec3>& vertexs, const std::vector<engine::Vec2>& uvs,
                     const std::vector<int>& indexs, engine::Vec2 scale);
    /// A tile that counts as laid until `PushAllBrid` returns them all.
    engine::GameObject& GetBridFromPool(GridPlaneType type);
    engine::GameObject& GetMapGridPlanePre(GridPlaneStyleType, GridPlaneType type) { return GetBridFromPool(type); }
    void PushAllBrid();
    static engine::GameObject& MapGrids();
    /// The point of the ground in the middle of the view, plus `target`; zero when the camera looks past the ground.
    static engine::Vec3 ChangePlanePos(engine::Vec3 target);

    engine::OrderedMap<int, engine::Ref<BuildAI>> AllBuild;
    engine::OrderedMap<GroupType, GroupType> colorData;  ///< From a layout's computer group to the group played.

private:
    void ChooseEnemyColors(const LevelConfig& levelConfig);

    std::shared_ptr<engine::Material> CombineFloor;
    engine::OrderedMap<int, engine::Ref<engine::GameObject>> MapOBJ;
    engine::OrderedMap<GridPlaneType, std::vector<engine::Ref<engine::GameObject>>> _curUsingObj;
    engine::Ref<engine::GameObject> _combinePlane;
};
