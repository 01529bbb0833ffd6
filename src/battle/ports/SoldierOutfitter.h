#pragma once

#include <string>

#include "battle/soldiers/RoleSkinEntity.h"
#include "config/GameEnums.h"

namespace Pellory {
struct SkinConfig;
}
class RoleAI;

/// Who knows what soldiers wear, and lends them the parts.
class SoldierOutfitter {
public:
    virtual ~SoldierOutfitter() = default;

    /// The models that the player has equipped.
    virtual const RoleSkin& UseRoleSkin() = 0;
    virtual bool IsClothesDefaultSkin() = 0;
    virtual std::string GetDefaultSkinModelID(SkinType type) = 0;
    /// Draws a position in the slot's catalogue, by weight.
    virtual int GetRanmSkin(SkinType type) = 0;
    virtual const Pellory::SkinConfig& GetSkinConfig(SkinType type, int index) = 0;
    /// The archive of a model; "", with an error, for an unknown one.
    virtual std::string GetSkinABName(const std::string& modelId) = 0;

    /// Lends a part until `PushRoleSkinEntity` takes it back.
    virtual RoleSkinEntity GetRoleSkinEntity(SkinType type, RoleAI& wearer, const std::string& modelId, bool isGpu) = 0;
    virtual void PushRoleSkinEntity(const RoleSkinEntity& part) = 0;
    /// Whether soldiers cast shadows now.
    virtual bool GetOpenShadow() = 0;
    /// Shows or hides the main screen's soldier.
    virtual void ShowRole(bool isShow) = 0;
};
