#pragma once

#include "engine/scene/SceneInstance.h"

/// The developer switches. Each starts as the setting "switch.<Name>" has it, and is off without one.
class GameTest : public engine::SceneInstance<GameTest> {
public:
    GameTest();

    /// Switches everything off.
    void OnNormalFunc();

    bool RetunGuide = false;   ///< No tutorial starts.
    bool HideNowFunc = false;  ///< Hides sign-in, achievements and props.
    bool LogGuide = false;
    bool LogBackMain = false;
    bool LogAchievement = false;
    bool LogProp = false;
    bool LogBuildPath = false;
};
