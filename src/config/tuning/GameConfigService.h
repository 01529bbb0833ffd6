#pragma once

#include <memory>
#include <vector>

#include "config/guide/GuideConfig.h"
#include "config/tuning/GameADConfig.h"
#include "config/tuning/GameAILevelConfig.h"
#include "config/tuning/GameCameraConfig.h"
#include "config/tuning/GameContentValueConfig.h"
#include "config/tuning/GameGPUConfig.h"
#include "framework/Singleton.h"

namespace engine {
class AnimatorController;
}

/// The tuning assets of the archive `GameConfig`. A getter throws when its entry is missing, unless it says otherwise.
class GameConfigService : public Singleton<GameConfigService> {
public:
    GameConfigService();

    float GetRoleMoveSpeed(RoleType type) const;
    /// 1 when the victim has no factor, or next to none.
    float GetRoleToRoleAmend(RoleType attack, RoleType bruise) const;
    /// 0 without an entry.
    float GetRoleToBuildAmend(TowerGainType type) const;
    engine::Vec3 GetActivityTimeConfig(TowerGainType type) const;
    const std::vector<int>& GetExitNumberArea(RoleType type) const;
    float GetTowerWidth() const { return GameContentValueConfig->TowerFloorWidth; }
    /// 0, with an error, without an entry.
    int GetDefaultSkin(SkinType type) const;

    float GetADActivityTimeRate() const { return gameADConfig->ActivityTimeRate; }
    float GetFightValueRate() const { return gameADConfig->FightValueRate; }
    /// The daily gift at the current level.
    int GetAutoGoldValue() const;
    int GetADGoldValue(bool isSuper) const { return isSuper ? gameADConfig->SuperGoldValue : gameADConfig->GoldValue; }
    int GetOpenSuperRewardCount() const { return gameADConfig->OpenSuperRewardCount; }
    int GetOpenSuperRewardRate() const { return gameADConfig->OpenSuperRewardRate; }
    /// 3 without an entry.
    int GetSkinADCount(SkinType type) const;
    int GetSkinAD_CD() const { return gameADConfig->SkinAD_CD; }

    const engine::Curve& GetGPUCurve() const { return gameGPUConfig->GPUCurve; }
    const std::vector<GPUAnimaClipInfoConfig>& GetGPUClipInfos(GPUAnimaArmsType type) const;
    std::shared_ptr<engine::AnimatorController> GetUniversalRole() const;

    CameraMeg GetCameraMeg(CameraType type) const;
    const std::vector<engine::Vec3>& GetMainRoleMeg() const { return gameCameraConfig->MianRolePos; }

    /// Null for a tutorial without a script, which is an error when `isLog` is set.
    const GuideConfig* GetGuideMeg(GuideType type, bool isLog) const;

    std::shared_ptr<const ::GameContentValueConfig> GameContentValueConfig;
    std::shared_ptr<const ::GameAILevelConfig> GameAILevelConfig;
    std::shared_ptr<const GuideConfigs> GamegGuideConfigs;
    std::shared_ptr<const GameADConfig> gameADConfig;
    std::shared_ptr<const GameGPUConfig> gameGPUConfig;
    std::shared_ptr<const GameCameraConfig> gameCameraConfig;
};
