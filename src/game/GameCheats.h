#pragma once

#include "config/GameEnums.h"

/// The developer's short cuts, beside the switches of `GameTest`. Only the playtest driver reaches them.
class GameCheats {
public:
    static void AddGold(int value);
    /// Finishes so many achievements of that type.
    static void DoGuide(AchievementType value, int count);
    /// Ten of that prop, or of every prop for an id below 100.
    static void AddProp(int propID);
    /// Ends the battle by handing over towers.
    static void DOWin(bool isWin);
};
