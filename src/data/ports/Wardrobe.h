#pragma once

#include "config/GameEnums.h"

/// What the player's data asks of the skins and tells them.
class Wardrobe {
public:
    virtual ~Wardrobe() = default;

    /// The levels that the owned skins add to a troop.
    virtual int GetSkinAddition(RoleType roleType) = 0;
    /// A skin is worn for the first time.
    virtual void UseNewSkin(SkinType type, int id) = 0;
    virtual void SetOpenShadow(bool isOpen) = 0;
};
