/*
 * Loads the tuning assets from one archive when the service is built, then answers lookups in
 * them. Take ends construction with a FatalError if an asset is absent, which is why the getters
 * use the pointers without a null check. Lookups that must succeed go through Entry and throw too;
 * others fall back to a default or to null. The gold getter also needs the current level's row,
 * which it takes through a port.
 */
#include "config/tuning/GameConfigService.h"

#include "config/Amounts.h"
#include "config/ports/CurrentLevel.h"
#include "config/tables/LevelInfoConfig.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "framework/Port.h"
#include "framework/resources/GameObjectHelper.h"
#include "framework/resources/ResourcesService.h"

using namespace engine;
using namespace Pellory;

namespace {

/// The game cannot start without any of its tuning assets, so one that the archive lacks ends the run.
template <class Asset>
void Take(const std::string& name, std::shared_ptr<const Asset>& field) {
    const BundleName archive(AssetsBundles::GameConfig);
    field = GameObjectHelper::Get<Asset>(ResourcesService::Instance().GetAsset(archive), name);
    if (!field) throw FatalError(fmt::format("The archive {} has no tuning asset {}", archive.File(), name));
}

/// A lookup that may not miss: the content lacks what every battle needs, which ends the run.
template <class Key, class Value>
const Value& Entry(const OrderedMap<Key, Value>& map, Key key, std::string_view asset, std::string_view mapName) {
    // Find gives a pointer, so a stored zero counts as present and only a missing key throws.
    if (const Value* value = map.Find(key)) return *value;
    throw FatalError(fmt::format("The archive {} has no {} for {} in the tuning asset {}",
                                 BundleName(AssetsBundles::GameConfig).File(), mapName, key, asset));
}

}  // namespace

GameConfigService::GameConfigService() {
    // The archive has to be loaded before the first Take, which asks ResourcesService for it.
    ResourcesService::Instance().LoadBundle(AssetsBundles::GameConfig);
    Take("GameContentValueConfig", GameContentValueConfig);
    Take("GameAILevelConfig", GameAILevelConfig);
    Take("GamegGuideConfigs", GamegGuideConfigs);
    Take("GameADConfig", gameADConfig);
    Take("GameGPUConfig", gameGPUConfig);
    Take("GameCameraConfig", gameCameraConfig);
}

float GameConfigService::GetRoleMoveSpeed(RoleType type) const {
    return Entry(GameContentValueConfig->RoleMoveSpeed, type, "GameContentValueConfig", "RoleMoveSpeed");
}

float GameConfigService::GetRoleToRoleAmend(RoleType attack, RoleType bruise) const {
    // An attacker without an entry throws, but a missing victim reads as 0 and ends up as the
    // neutral factor 1. A stored 0.004 also becomes 1, while 0.3 is returned as it is.
    constexpr double kUnset = 0.005;
    const float factor =
        Entry(GameContentValueConfig->RoleToRoleAmend, attack, "GameContentValueConfig", "RoleToRoleAmend")
            .ValueOr(bruise, 0);
    return factor > kUnset ? factor : 1;
}

float GameConfigService::GetRoleToBuildAmend(TowerGainType type) const {
    return GameContentValueConfig->RoleInBuildAmend.ValueOr(type, 0);
}

Vec3 GameConfigService::GetActivityTimeConfig(TowerGainType type) const {
    return Entry(GameContentValueConfig->ActivityTimeConfig, type, "GameContentValueConfig", "ActivityTimeConfig");
}

// The reference points into the loaded asset, so it must not be kept beyond the life of that
// asset.
const std::vector<int>& GameConfigService::GetExitNumberArea(RoleType type) const {
    return Entry(GameContentValueConfig->ExitNumberArea, type, "GameContentValueConfig", "ExitNumberArea");
}

int GameConfigService::GetDefaultSkin(SkinType type) const {
    if (const int* id = GameContentValueConfig->DefaultSkin.Find(type)) return *id;
    LogError("GetDefaultSkin\n未配置数据:::{}", type);
    return 0;
}

int GameConfigService::GetAutoGoldValue() const {
    // A level with 500 coins and a multiple of 3 gives 1500.
    return SaturatedProduct(Port<CurrentLevel>::Get().CurrentLevelRow().Coins, gameADConfig->AutoGoldValue);
}

int GameConfigService::GetSkinADCount(SkinType type) const {
    constexpr int kUsualCount = 3;
    return gameADConfig->SkinADCount.ValueOr(type, kUsualCount);
}

const std::vector<GPUAnimaClipInfoConfig>& GameConfigService::GetGPUClipInfos(GPUAnimaArmsType type) const {
    return Entry(gameGPUConfig->ClipInfos, type, "GameGPUConfig", "ClipInfos");
}

std::shared_ptr<AnimatorController> GameConfigService::GetUniversalRole() const {
    // The controller lies in the same archive as the tuning assets, and the GPU asset says which
    // one to load.
    Archive& tuning = Shared<Assets>().Open(BundleName(AssetsBundles::GameConfig).File());
    return tuning.Load<AnimatorController>(gameGPUConfig->UniversalRole);
}

// Returns a copy, so a caller may change the view without touching the shared asset.
CameraMeg GameConfigService::GetCameraMeg(CameraType type) const {
    return Entry(gameCameraConfig->CameraMegs, type, "GameCameraConfig", "CameraMegs");
}

const GuideConfig* GameConfigService::GetGuideMeg(GuideType type, bool isLog) const {
    const GuideConfig* script = GamegGuideConfigs->AllGuide.Find(type);
    // The flag decides only whether the miss is logged; the result is null either way, so callers
    // must check it.
    if (!script && isLog) LogError("没有配置:\n{}", type);
    return script;
}
