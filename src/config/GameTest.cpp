/*
 * Fills the developer switches from the application's settings and clears them again, both through
 * one table of setting names and member pointers.
 */
#include "config/GameTest.h"

namespace {

// A switch missing here is neither read from the settings nor cleared by `OnNormalFunc`.
constexpr std::pair<const char*, bool GameTest::*> kSwitches[] = {
    {"switch.RetunGuide", &GameTest::RetunGuide},
    {"switch.HideNowFunc", &GameTest::HideNowFunc},
    {"switch.LogGuide", &GameTest::LogGuide},
    {"switch.LogBackMain", &GameTest::LogBackMain},
    {"switch.LogAchievement", &GameTest::LogAchievement},
    {"switch.LogProp", &GameTest::LogProp},
    {"switch.LogBuildPath", &GameTest::LogBuildPath},
};

}  // namespace

GameTest::GameTest() {
    for (const auto& [setting, member] : kSwitches) this->*member = engine::App().Settings.Flag(setting);
}

void GameTest::OnNormalFunc() {
    for (const auto& [setting, member] : kSwitches) this->*member = false;
}
