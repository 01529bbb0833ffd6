#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "config/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Object.h"

/// What adverts are worth.
struct GameADConfig : engine::Object {
    float ActivityTimeRate = 0;                     ///< The start boost's factor on the time between soldiers.
    float FightValueRate = 0;                       ///< The revive boost's factor on strength.
    engine::OrderedMap<SkinType, int> SkinADCount;  ///< Adverts that unlock a skin.
    int SkinAD_CD = 0;                              ///< Seconds between two adverts for one skin.
    std::uint16_t AutoGoldValue = 0;  ///< This and the next two are multiples of the current level's gold.
    std::uint16_t GoldValue = 0;
    std::uint16_t SuperGoldValue = 0;
    int OpenSuperRewardCount = 0;  ///< Super rewards in a day.
    int OpenSuperRewardRate = 0;   ///< One is offered when a draw from 1 to 100 is below this.
};
BOOST_DESCRIBE_STRUCT(GameADConfig, (),
                      (ActivityTimeRate, FightValueRate, SkinADCount, SkinAD_CD, AutoGoldValue, GoldValue,
                       SuperGoldValue, OpenSuperRewardCount, OpenSuperRewardRate))
