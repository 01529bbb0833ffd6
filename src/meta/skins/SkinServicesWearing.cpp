/*
 * Puts the chosen skins on soldiers. `SetUseSkin` resolves the choice, applies it, saves it and
 * preloads for the current level. `_useRoleSkin` links this to the showroom soldier: it is written
 * whether or not he exists, and `RoleOBJ` dresses him from it when he is first made. Battle
 * soldiers get their parts from a pool through `GetRoleSkinEntity` and give them back through
 * `PushRoleSkinEntity`.
 */
#include "battle/levels/LevelServices.h"
#include "battle/soldiers/NoGpuColor.h"
#include "battle/soldiers/RoleAI.h"
#include "battle/state/BattleServices.h"
#include "battle/state/Pooled.h"
#include "battle/towers/BuildServices.h"
#include "config/tables/ConfigService.h"
#include "config/tables/SkinConfig.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "engine/animation/Animator.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "meta/skins/SkinServices.h"

using namespace engine;
using namespace Pellory;

namespace {

/// The soldier on the main screen is an infantryman.
constexpr SkinType kShowroomSlots[] = {SkinType::Clothes, SkinType::Weapon, SkinType::Shield};

}  // namespace

bool SkinServices::SetUseSkin(SkinType type, int id) {
    PlayerDataServices& player = PlayerDataServices::Instance();
    // Must be read before the save is changed below. If skin 12 is worn and 12 is chosen again,
    // `id` becomes the slot's default and the answer is true.
    const bool toDefault = id == player.GetUseSkin(type);
    if (toDefault) id = GetDefaultSkinID(type);

    if (type == SkinType::Map) {
        BuildServices::Instance().LoadMap(id);
    } else {
        SetUseRoleModel(type, Tables().At<SkinConfig>(id).ModelID);
    }
    player.SetUseSkin(type, id);
    BattleServices::Instance().ProLoadSkin(LevelServices::Instance().GetCurLevelRoleGroup());
    return toDefault;
}

/// All parts start their clip anew, so that they move together.
void SkinServices::SetUseRoleModel(SkinType type, const std::string& modelId) {
    _useRoleSkin[type] = modelId;
    // Without a showroom soldier, or for a slot he does not wear, recording the model is enough.
    if (!uiRole || !std::ranges::count(kShowroomSlots, type)) return;
    uiRole->SetModel(type, modelId);
    uiRole->PlayIdle();
}

bool SkinServices::IsClothesDefaultSkin() {
    return PlayerDataServices::Instance().GetUseSkin(SkinType::Clothes) == GetDefaultSkinID(SkinType::Clothes);
}

RoleSkinEntity SkinServices::GetRoleSkinEntity(SkinType type, RoleAI& wearer, const std::string& modelId, bool isGpu) {
    // The suffix keeps the two variants of a model apart in the pool, while the bundle is looked
    // up by the plain id, the key of `ABName`.
    GameObject& object = TakePooled(isGpu ? modelId + "_gpu" : modelId, GetSkinABName(modelId));
    RoleSkinEntity part{.IsGpu = isGpu, .OBJ = object};
    if (isGpu) {
        part.MyGpuAnimation = object.GetComponent<GPUAnimation>();
        part.MyGpuAnimation->Init();
    } else {
        // Added only if missing, because an object from the pool may have it from earlier use. The
        // GPU variant must bring its own component.
        part.MyAnimator = object.GetOrAddComponent<Animator>();
        part.MyAnimator->SetController(GameConfigService::Instance().GetUniversalRole());
        part.ColorRenderer = object.GetOrAddComponent<NoGpuColor>();
        part.ColorRenderer->SetDate(type, wearer);
    }
    return part;
}

void SkinServices::PushRoleSkinEntity(const RoleSkinEntity& part) {
    Helper::ObjectPoolHelper::Instance().Push(part.OBJ);
}

bool SkinServices::GetOpenShadow() {
    return _openShadow || BattleServices::Instance().IsInScene(GameType::Main);
}

// `InitSkinData` should have run before the first call, so that the three slots hold the saved
// models.
GameObject& SkinServices::RoleOBJ() {
    if (!uiRole) {
        uiRole = BuildServices::CreateRole();
        uiRole->InitData(false);
        for (const SkinType slot : kShowroomSlots) uiRole->SetModel(slot, _useRoleSkin.at(slot));
        // The first entry is the position, the second the rotation in Euler angles.
        const std::vector<Vec3>& stand = GameConfigService::Instance().GetMainRoleMeg();
        uiRole->SetPos(stand.at(0));
        uiRole->Owner().SetEulerAngles(stand.at(1));
    }
    return uiRole->Owner();
}

void SkinServices::ShowRole(bool isShow) {
    // Even hiding makes the soldier if there is none yet.
    RoleOBJ().SetActive(isShow);
}
