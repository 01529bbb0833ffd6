/*
 * Starts an application on the headless host for each test and fails the test if errors remain in
 * the log. Data is declared before Host, so its path exists when the host's options are built. The
 * destructor ends the application first, so that errors logged during shutdown count too.
 */
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

host::HeadlessOptions OptionsFor(const fs::path& data) {
    return {.Device = {.DataFolder = data, .AssetFolder = host::AssetsBesideProgram()}, .EchoLog = false};
}

}  // namespace

EngineTest::EngineTest() : Host(OptionsFor(Data.Path)) {
    Settings.Load(Host.Device().AssetFolder / "settings.json");
    Restart();
}

EngineTest::~EngineTest() {
    _application.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::Restart() {
    _application.reset();
    _application.emplace(Host, Settings);
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::vector<std::string> errors = Host.Logged(engine::LogLevel::Error);
    // Takes out errors alone; lines of other levels stay for tests that look for them.
    std::erase_if(Host.Log, [](const auto& line) { return line.Level == engine::LogLevel::Error; });
    return errors;
}
