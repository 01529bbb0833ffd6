#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "engine/core/Enums.h"

/// What a step does: tell the open windows, run the tutorial's own handler, both or nothing.
enum class GuideStepType { N = -1, UIAndFunction, UI, Function };
BOOST_DESCRIBE_ENUM(GuideStepType, N, UIAndFunction, UI, Function)

/// One step of a tutorial.
struct GuideStepMeg {
    std::string ActivityName;  ///< The designer's label.
    unsigned Code = 0;         ///< What a report must carry to reach this step.
    GuideStepType MyGuideStepType = GuideStepType::UIAndFunction;
    int FunctionIndex = 0;
    bool HvaeStartAstrict = false;  ///< Whether the next four restrict a start at this step.
    int LevelAstrict = 0;           ///< A level id.
    int LevelAstrictState = 0;      ///< Blocks at any other level (0), below it (1), or up to and at it.
    bool UseVictory = false;
    bool IsVictory = false;  ///< How the last battle must have ended, with `UseVictory`.
    bool HaveTouchEffect = false;
    bool UseBackMain = false;

    void SetFunctionIndex() {
        if (MyGuideStepType == GuideStepType::N) FunctionIndex = 0;
    }
};
BOOST_DESCRIBE_STRUCT(GuideStepMeg, (),
                      (ActivityName, Code, MyGuideStepType, FunctionIndex, HvaeStartAstrict, LevelAstrict,
                       LevelAstrictState, UseVictory, IsVictory, HaveTouchEffect, UseBackMain))
