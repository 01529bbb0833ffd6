#pragma once

#include <string>
#include <string_view>

#include <boost/container/static_vector.hpp>

#include "battle/paths/BattlePathMeg.h"
#include "battle/soldiers/GPUAnimation.h"
#include "battle/soldiers/RoleSkinEntity.h"
#include "engine/scene/GameObject.h"

/// A soldier. He walks straight from one tower to another, fights the enemies he meets on the same path, and hands
/// himself to the tower that he reaches. The main screen's soldier is one too, who only stands there.
class RoleAI : public engine::Component {
public:
    /// Once, for a new soldier.
    void InitData(bool isgpu);
    /// Makes him a soldier of the path's sender, about to set out.
    void SetData(RoleType roleType, const BattlePathMeg& pathMeg, double hp);
    /// Puts him at the start of a path.
    void SetPath(const BattlePathMeg& pathMeg);
    /// Counts one more relay; false, and counting anew, when he has had all that he may.
    bool AddshiftNumber();
    /// Alive, or dead and out of every fight.
    void SetActivityState(bool isAlive);
    /// Gives back his parts and forgets what he was doing.
    void Recycle();

    /// Takes a blow; true when he is dead after it.
    bool OnBruise(double value);
    /// With `ani` he strikes and falls before he is parked.
    void OnDie(bool ani);
    void OnAttackOver();
    void OnDieOver();

    bool IsOnePath(int pathID) const;
    engine::Vec3 Pos() const { return Owner().Position(); }
    void SetPos(engine::Vec3 pos) { Owner().SetPosition(pos); }
    void SetActive(bool isActive) { Owner().SetActive(isActive); }
    void SetCollider(engine::Collider& collider);

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // His parts and their clips: RoleAILook.cpp.

    /// Dresses him; in the group's colours unless that is `Zero`.
    void SetModel(const RoleSkin& roleSkin, GroupType groupType);
    void SetModel(SkinType skinType, const std::string& modelID);
    void SetColor(GroupType groupType);
    /// Has every part play the clips of `MyRoleType`.
    void SetRoleType();
    void ChangeSkinShadow();
    void RecycleEquip();

    void PlayIdle();
    /// Starts or stops the walk itself too.
    void PlayMove(bool isMove);
    void PlayAttack();
    void PlayDie();
    void FixedUpdate() override;

    int ID = 0;
    float MoveSpeed = 0;  ///< Units a second.
    double HP = 0;
    RoleType MyRoleType = RoleType::Infantry;
    TowerGainType MyTowerType = TowerGainType::Normal;  ///< Of the tower that sent him, as it was then.
    GroupType MyGroupType = GroupType::Zero;
    BattlePathMeg MyBattlePathMeg;
    bool Die = false;  ///< Dead or parked.
    bool Move = false;
    bool IsUseGpu = false;
    engine::OrderedMap<SkinType, RoleSkinEntity> MySkin;

private:
    using ClipEnd = void (RoleAI::*)();

    /// His way along the present path, as distances from its start.
    struct March {
        engine::Vec3 Start{};
        engine::Vec3 Heading{};
        float Walked = 0;
        float Length = 0;
    };

    void Fight(RoleAI& other);
    void ShowRoleType(const RoleSkinEntity& part) const;
    void PlayGpu(std::string_view clip, ClipEnd whenOver = nullptr);
    void PlayOnce(std::string_view clip, ClipEnd whenOver);
    void ShowPose(float time);

    March _march;
    int shiftNumber = 0;
    engine::Ref<engine::Collider> myCollider;

    /// The renderers of the baked parts in `MySkin`, which every fixed step poses. They are his children while he
    /// wears them.
    boost::container::static_vector<engine::MeshRenderer*, 8> _posedParts;
    GPUAnimation::Clip _clip;
    float timerGPU = 0;  ///< Seconds into the clip.
    bool onRunGPUAni = false;
    ClipEnd ACGPUOver = nullptr;
};
