#pragma once

#include "config/GameEnums.h"

/// Who turns a troop's level into its fight values.
class TroopStrength {
public:
    virtual ~TroopStrength() = default;

    /// `level` includes the skin bonus.
    virtual void SetPlayerProperty(RoleType roleType, int level) = 0;
};
