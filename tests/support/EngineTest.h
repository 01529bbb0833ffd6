#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/HeadlessHost.h"
#include "host/TempFolder.h"

using host::TempFolder;

/// A test with a running application on the headless host, the shipped settings and an empty data folder.
/// It fails when an error was logged that the test did not claim with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Replaces the application by a new one on the same data folder, as after a kill. Changes to `Settings` and
    /// `Host.Options` take effect here.
    void Restart();
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    TempFolder Data;
    engine::Settings Settings;
    host::HeadlessHost Host;

private:
    std::optional<engine::Application> _application;
};
