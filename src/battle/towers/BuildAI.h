#pragma once

#include <memory>
#include <vector>

#include "battle/paths/BattlePathMeg.h"
#include "battle/props/PropEffect.h"
#include "battle/towers/BuildData.h"
#include "config/levels/BuildStartData.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/GameObject.h"

namespace engine {
class BoxCollider;
}
class BuildAI;
class Com_BuildMeg;
class CustomEffect;
class PropertyData;
class RoleAI;

using Towers = std::vector<engine::Ref<BuildAI>>;

enum class ExitUse { Locked, Free, InUse };

/// How a tower's count has moved since its side last looked.
enum class CountTrend { Falling = -1, Steady, Rising, Full };

/// A tower. It grows, or sends what it produces along its paths in turn; it takes in the soldiers who reach it, and
/// falls to the side of the one who drives its count below zero.
class BuildAI : public engine::Component {
public:
    /// The thickness of the ice on a frozen tower and its lines.
    static constexpr float kFullIce = 0.256f;

    /// Stands the tower up as the layout has it.
    void Init(const ::BuildStartData& buildStartData);
    /// Brings it into the battle.
    void RunTimeInit(bool initUI);
    /// Gives back its pieces, label and effects, and forgets the battle.
    void Recycle();

    int BuildId() const { return BuildStartData.BuildId; }
    engine::Vec3 Pos() const { return Owner().Position(); }
    GroupType MyGroupType() const { return BuildData.GroupType; }
    bool IsGroup(GroupType groupType) const { return MyGroupType() == groupType; }
    bool IsGroup(const BuildAI& other) const { return IsGroup(other.MyGroupType()); }
    bool IsBuildAI(const BuildAI& other) const { return BuildId() == other.BuildId(); }
    void SetRoleType(RoleType roleType) { ShowRoleType = roleType; }
    void SetTowerGainType(TowerGainType towerGain) { BuildData.TowerType = towerGain; }
    /// The strength of one of its soldiers.
    double FightValue() const;

    // The count.

    int Count() const { return Numner.x; }
    int MaxCount() const { return Numner.y; }
    bool IsFull() const { return Count() >= MaxCount(); }
    /// Changes the count, within 0 and `MaxCount`, and all that follows from it.
    void AddNumber(int value);
    /// Works out `NumberChangeType` against the count at the last call.
    void CheckNumberChangeType();
    bool IsInNeedOut() const { return NumberChangeType >= CountTrend::Rising; }
    bool IsInNeedBackUp() const { return NumberChangeType == CountTrend::Falling; }

    // Production: BuildAIProduction.cpp.

    void Update() override;
    /// Works out `Interval` again.
    void UpdateActivityTime();
    /// Seconds from one soldier to the next.
    float Interval() const { return ActivityTime.y; }
    void ResetAddTime() { ActivityTime.x = 0; }

    // Arrivals and captures: BuildAIArrivals.cpp.

    /// True when the soldier is used up, false when he has been passed on along a path.
    bool OnJoinRole(RoleAI& roleAI);
    /// Hands the tower, empty, to another side.
    void OnChangeGroupType(GroupType target);

    // Paths and exits: BuildAIPaths.cpp.

    bool IsCanLink(int buildId) const;
    bool CanAddPath() const { return ResidueExit() > 0; }
    /// False when it sends along that path already.
    bool AddPath(BattlePathData& pathData, BuildAI& target);
    /// False, with a warning, when it does not send along that path.
    bool RemovePath(int id);
    bool HavePath() const { return !AllPtah.empty(); }
    bool HaveUsePtah(int id) const { return AllPtah.contains(id); }
    std::vector<int> OnUsePath() const { return AllPtah.Keys(); }
    /// The exits that the count has unlocked, and those of them that no path takes.
    int MaxExit() const;
    int ResidueExit() const;
    ExitUse ExitState(int index) const;

    void ChangeRecordPath(bool isAdd, PathFunctionType pathFunctionType, BuildAI& buildAI);
    Towers AttackPath() const { return Partners(PathFunctionType::Attack); }
    Towers BeAttackPath() const { return Partners(PathFunctionType::BeAttack); }
    Towers SelfAddPath() const { return Partners(PathFunctionType::Aid); }
    Towers BeSelfAddPath() const { return Partners(PathFunctionType::BeAid); }

    // What the player sees: BuildAILook.cpp.

    /// The storeys that the count calls for.
    int NowFloor() const;
    /// Base, storeys and roof.
    std::vector<engine::Ref<Floor>> Pieces() const;
    /// Freezes or thaws the look of the tower and its lines, at once or by `UpdateIce`.
    void ShowIceEffect(bool use, bool ani);
    bool LooksIced() const { return _looksIced; }
    void UpdateIce();
    void SetGlobal_Color(bool normal);
    /// The glow of strengthened soldiers along a path.
    void AddPathParticle(int id, const BuildAI& target);
    void RecyclePathParticle();

    ::BuildStartData BuildStartData;
    ::BuildData BuildData;
    ::PropEffect PropEffect;
    RoleType ShowRoleType = RoleType::Infantry;
    double HP = 0;  ///< The strength left in the soldier who is only partly there.
    CountTrend NumberChangeType = CountTrend::Steady;
    engine::OrderedMap<int, BattlePathMeg> AllPtah;  ///< The paths that it sends along, by id.

    engine::Event<> NumnerAction;              ///< After every change of the count.
    engine::Event<GroupType> GroupTypeAction;  ///< When the count went below zero, with the attacker's group.

    engine::Ref<Floor> Bottom;
    engine::Ref<Floor> Top;
    engine::Ref<engine::BoxCollider> Collider;
    engine::Ref<Com_BuildMeg> MyUIBuildMeg;
    bool DoIceAni = false;

private:
    void SetProperty();
    void GuideNumber();
    void GuideGroupType(GroupType target);

    void UpdateNumner();
    void UpdateShowRole();
    BattlePathMeg GetPathData();

    double ArrivalStrength(const RoleAI& soldier) const;
    bool PassOn(RoleAI& soldier);
    void Reinforce(double strength);
    void Defend(double strength, GroupType attacker);
    void AnnounceCapture(GroupType target) const;

    Towers Partners(PathFunctionType role) const { return RecordPath.ValueOr(role, {}); }
    void DropPaths();
    void UpdateRecordPath();

    void BuildPieces();
    void RecyclePieces();
    void ChangeFloor();
    void AddFloor(FloorBuildType floorBuildType);
    void RemoveFloor();
    float GetBuildY(FloorBuildType floorBuildType) const;
    void OnChangeFloor();
    void ShowBurst(const char* effect, const char* tint, GroupType group, float aboveRoof) const;
    void SetIce(float value);
    void RemovePathParticle(int id);
    void SyncLabel();

    std::shared_ptr<const PropertyData> myProperty;
    engine::Vec2i Numner{0, 65};        ///< The count, and what it grows to.
    engine::Vec3 ActivityTimeConfig{};  ///< Seconds saved for each soldier held; the shortest and the longest interval.
    engine::Vec2 ActivityTime{};        ///< Seconds since the last soldier, and the interval.
    int LastCheckNum = 0;
    std::size_t pathIndex = 0;
    std::vector<int> exitNumberArea;  ///< The counts that unlock the exits.
    engine::OrderedMap<PathFunctionType, Towers> RecordPath;
    engine::OrderedMap<int, std::shared_ptr<CustomEffect>> pathParticles;
    engine::Vec2 targteIceValu{};  ///< The ice now, and where it is going.
    bool _looksIced = false;
};
