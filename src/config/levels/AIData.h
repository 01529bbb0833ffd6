#pragma once

#include <boost/describe/class.hpp>

/// How a computer side plays.
struct AIData {
    float StartActTime = 5;  ///< Seconds before its first turn,
    float ActWaitTime = 2;   ///< and between turns.
    int AttackWeight = 0;    ///< For trying to attack first,
    int SelfAddWeight = 0;   ///< against trying to reinforce first.
    bool IsDefence = false;
    bool IsKnowSaveLow = false;       ///< Rescues towers that are falling.
    bool IsKnowSpecialTower = false;  ///< Attacks from attack towers and reinforces from defence towers.
    bool IsTryingCutPath = false;     ///< Cuts an aid path to free an exit.
};
BOOST_DESCRIBE_STRUCT(AIData, (),
                      (StartActTime, ActWaitTime, AttackWeight, SelfAddWeight, IsDefence, IsKnowSaveLow,
                       IsKnowSpecialTower, IsTryingCutPath))
