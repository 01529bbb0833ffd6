#pragma once

#include <algorithm>

#include "config/GameEnums.h"
#include "engine/core/Math.h"

/// What props are doing to one tower. None of it outlasts a change of owner.
struct PropEffect {
    bool IsIce = false;          ///< It neither grows nor sends.
    engine::Vec2 timeRate{};     ///< The fractions by which its production is hastened (x) and slowed (y).
    float RoleFightingRate = 0;  ///< The fraction by which its soldiers are stronger.
    bool Invincible = false;     ///< Enemies who reach it vanish.

    void DefaultValue() { *this = {}; }
    void OnChangeGroup(GroupType /*old*/, GroupType /*now*/) { DefaultValue(); }

    /// The fraction by which the time between two soldiers is longer.
    float GetTimeRate() const { return timeRate.y - timeRate.x; }
    bool HaveRoleFightingRate() const { return RoleFightingRate > 0; }

    void SetTimeRate(bool isAdd, float percent) { (isAdd ? timeRate.x : timeRate.y) = Fraction(percent); }
    void SetRoleFightingRate(float percent) { RoleFightingRate = Fraction(percent); }
    void SetIsIce(bool isIce) { IsIce = isIce; }
    void SetInvincible(bool isInvincible) { Invincible = isInvincible; }

private:
    static float Fraction(float percent) { return std::max(percent, 0.0f) / 100; }
};
