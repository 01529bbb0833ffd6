/*
 * Checks when preferences reach their file and what happens when the file cannot be written or
 * read. Values are set in memory, written on a pause or on quitting, and looked up again after
 * Restart() has begun another application over the same folder.
 */
#include "engine/core/Files.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using StoredPreferences = EngineTest;

TEST_F(StoredPreferences, AreWrittenOnPauseAndOnQuit) {
    Shared<Preferences>().SetString("first", "1");
    App().SetPaused(PauseReason::Background, true);
    // Restarts without quitting, so the first value can only have been saved by the pause.
    Restart();
    Shared<Preferences>().SetString("second", "2");
    App().Quit();
    Restart();
    EXPECT_EQ(Shared<Preferences>().GetString("first"), "1");
    EXPECT_EQ(Shared<Preferences>().GetString("second"), "2");
    EXPECT_EQ(Shared<Preferences>().GetString("third", "none"), "none");
}

TEST_F(StoredPreferences, ReportAFailedWriteAndTryAgain) {
    Shared<Preferences>().SetString("name", "value");
    // A folder with something in it takes the file's place, so the write must fail.
    std::filesystem::create_directories(Data.Path / "preferences.json" / "in the way");
    App().SetPaused(PauseReason::Background, true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json")));

    std::filesystem::remove_all(Data.Path / "preferences.json");
    // The value was not set again. It is still waiting to be written after the failure, and
    // quitting tries once more.
    App().Quit();
    Restart();
    EXPECT_EQ(Shared<Preferences>().GetString("name"), "value");
}

TEST_F(StoredPreferences, KeepADamagedFileAside) {
    ReplaceFile(Data.Path / "preferences.json", "{\"name\": \"val");
    // The file is read on this first use, which finds the JSON cut short, reports it and moves it
    // aside with its content unchanged.
    EXPECT_EQ(Shared<Preferences>().GetString("name"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json.damaged")));
    EXPECT_EQ(ReadFile(Data.Path / "preferences.json.damaged"), "{\"name\": \"val");
}

}  // namespace
