#pragma once

#include "config/GameEnums.h"

/// Where gold and troop levels count toward achievements.
class AchievementProgress {
public:
    virtual ~AchievementProgress() = default;

    virtual void AddAchievement(AchievementType type, float amount) = 0;
    virtual void SetAchievement(AchievementType type, float value) = 0;
};
