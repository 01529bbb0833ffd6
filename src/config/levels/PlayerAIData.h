#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "config/GameEnums.h"
#include "config/levels/AIData.h"

/// Whether a side brings its own `AIData` or takes the tuning's record of its `AILevel`.
enum class AiDataType { Custom, Inside };
BOOST_DESCRIBE_ENUM(AiDataType, Custom, Inside)

/// A scripted move of a computer side.
struct MustDoAct {
    int FromBuildId = 0;
    int ToBuildId = 0;
    float NextWaitTime = 0;  ///< Seconds to the turn after this one.
};
BOOST_DESCRIBE_STRUCT(MustDoAct, (), (FromBuildId, ToBuildId, NextWaitTime))

/// A side as a layout describes it.
struct PlayerAIData {
    ::AiDataType AiDataType = ::AiDataType::Custom;
    ::GroupType GroupType = ::GroupType::Zero;
    int AILevel = 0;
    AIData AiData;
    std::vector<MustDoAct> MustDoActs;

    PlayerAIData DeepCopy() const { return *this; }
    /// True for a group that no computer can play.
    bool CheckGroupType() const { return GroupType == ::GroupType::Zero || GroupType == ::GroupType::One; }
    bool ShowType() const { return AiDataType == ::AiDataType::Custom; }
};
BOOST_DESCRIBE_STRUCT(PlayerAIData, (), (AiDataType, GroupType, AILevel, AiData, MustDoActs))
