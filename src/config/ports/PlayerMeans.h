#pragma once

#include "config/GameEnums.h"

/// What decides whether the player can afford an upgrade.
class PlayerMeans {
public:
    virtual ~PlayerMeans() = default;

    virtual int GetRoleLevel(RoleType roleType) = 0;
    virtual int GoldAtHand() = 0;
};
