#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "config/GameEnums.h"
#include "config/guide/GuideStepMeg.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Object.h"

/// The script of one tutorial.
struct GuideConfig {
    GuideType NeedGuide = GuideType::Null;  ///< Must be finished first.
    int NowCode = 0;                        ///< The last code that `AddGuideStep` gave out.
    std::vector<GuideStepMeg> Function;
    engine::OrderedMap<unsigned, unsigned> SaveStep;  ///< From a step's index to the code to resume at.
    GuideStepType OverSendType = GuideStepType::N;    ///< The closing action.
    GuideType NextGuide = GuideType::Null;
    bool EndUseBackMain = false;
    std::vector<std::string> ActivityNames;
    std::string AddActivityName;
    std::vector<std::string> canAddNames;

    int MaxStep() const { return static_cast<int>(Function.size()); }
    /// Whether there is a step at `index` and it has that code.
    bool VerifyCode(int index, unsigned code) const;
    /// The code to resume at once the step at `index` has run, if it sets one.
    std::optional<unsigned> NeedSave(int index) const;

    /// Appends a step named `AddActivityName`, unless that is empty.
    void AddGuideStep();
    /// Drops the steps whose names are not among `ActivityNames`.
    void OnFunctionChange();
    void ResetData();
};
BOOST_DESCRIBE_STRUCT(GuideConfig, (),
                      (NeedGuide, NowCode, Function, SaveStep, OverSendType, NextGuide, EndUseBackMain, ActivityNames,
                       AddActivityName, canAddNames))

/// Every tutorial there is.
struct GuideConfigs : engine::Object {
    engine::OrderedMap<GuideType, GuideConfig> AllGuide;
};
BOOST_DESCRIBE_STRUCT(GuideConfigs, (), (AllGuide))
