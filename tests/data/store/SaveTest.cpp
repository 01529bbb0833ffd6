/*
 * Drives the save file and the preferences through whole starts of the game, using the DataTest
 * fixture. The usual path is to set a value, save, alter the file or the settings from outside,
 * start again and then compare the values, the files and the errors taken. Two saves in a row
 * matter to many tests, because the second moves the first into the ".previous" file from which a
 * damaged save is recovered.
 */
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/store/DiskJournal.h"
#include "data/store/SaveData.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/storage/Preferences.h"
#include "fixtures/DataTest.h"
#include "framework/text/StringHelper.h"

namespace fs = std::filesystem;
using namespace engine;
using namespace testing;
using Pellory::StringHelper;

namespace {

class Save : public DataTest {
protected:
    void SaveWithGold(int gold) {
        Player().Gold.SetValue(gold);
        DataSaveHelper::SaveData();
    }

    // The -a and -A options give Base64 on a single line, and -K takes the key as hexadecimal
    // digits. The assertion ends this helper but not the test that called it.
    void RunOpenssl(const std::string& direction, const fs::path& from, const fs::path& to) {
        const std::string command = fmt::format("openssl enc {} -aes-128-ecb -a -A -K {} -in '{}' -out '{}'", direction,
                                                Settings.Text("save.key"), from.string(), to.string());
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    const fs::path File = Data.Path / "PelloryDataSave/GameDataSave.save";
};

TEST_F(Save, AnOutsideToolReadsOursAndWeReadItsAndKeepWhatWeDoNotKnow) {
    const fs::path plain = Data.Path / "plain.json";
    // The value of "408" is itself JSON kept as text, hence the escaped quotes, while "999" stands
    // for a member that the game does not know.
    ReplaceFile(plain, R"({ "802": 4321, "408": "[{\"ID\":100,\"Number\":2}]", "999": {"later": ["版本", 1.5]} })");
    RunOpenssl("-e", plain, File);
    Start();
    EXPECT_EQ(Player().Gold.Value(), 4321);
    Player().UseProp(100);
    // Two levels added make 3, so a role that the file does not mention begins at level 1.
    Player().AddRoleLevel(RoleType::Cavalry, 2);
    DataSaveHelper::SaveData();

    RunOpenssl("-d", File, plain);
    const Json saved = ParseJson(ReadFile(plain));
    EXPECT_EQ(saved["802"], 4321);
    EXPECT_EQ(saved["408"], R"([{"ID":100,"Number":1}])");
    EXPECT_EQ(ParseJson(saved["400"].get<std::string>())["Cavalry"]["Level"], 3);
    EXPECT_EQ(saved["999"], ParseJson(R"({"later": ["版本", 1.5]})"));
    // The expression has to match the whole file, so a line break anywhere, even at the end, would
    // fail.
    EXPECT_THAT(ReadFile(File), MatchesRegex("[A-Za-z0-9+/]+=*"));
}

TEST_F(Save, ARestartKeepsEveryKindOfValue) {
    // Both sets share the keys "1" to "9". Nothing is set on the second one, so what it answers
    // has to come through the save.
    struct Values {
        LocalDataInt Int{"1"};
        LocalDataBool Bool{"2"};
        LocalDataString Text{"3"};
        LocalDataDouble Double{"4"};
        LocalDataList<std::string> List{"5"};
        LocalDataDic<SkinType, std::vector<LocalSkin>> Dictionary{"6"};
        LocalDataCus<LocalAutoGold> Record{"7"};
        HideLocalDataInt HiddenInt{"8", 0};
        HideLocalDataDouble HiddenDouble{"9", 0};
    } before, after;
    before.Int.SetValue(-7);
    before.Bool.SetValue(true);
    before.Text.SetValue("金币 \"quoted\"\n");
    // 0.1 has no exact binary form and is compared exactly below, so it must be written with
    // enough digits to come back as the same number.
    before.Double.SetValue(0.1);
    before.List.SetValue({"a", ""});
    before.Dictionary.Value()[SkinType::Map].push_back({.ID = 202, .IsNew = true});
    // The element was added in place through Value(), without SetValue, so the change is stored by
    // hand.
    before.Dictionary.Save();
    before.Record.SetValue({true, 99});
    before.HiddenInt.SetValue(INT_MAX);
    before.HiddenDouble.SetValue(2.5);
    SaveAndStart();

    EXPECT_EQ(after.Int.Value(), -7);
    EXPECT_EQ(after.Bool.ToString(), "True");
    EXPECT_EQ(after.Text.Value(), "金币 \"quoted\"\n");
    EXPECT_EQ(after.Double.Value(), 0.1);
    EXPECT_THAT(after.List.Value(), ElementsAre("a", ""));
    EXPECT_THAT(after.Dictionary.Value().at(SkinType::Map), ElementsAre(FieldsAre(202, true, 0, 0)));
    EXPECT_THAT(after.Record.Value(), FieldsAre(true, 99));
    EXPECT_EQ(after.HiddenInt.Value(), INT_MAX);
    EXPECT_EQ(after.HiddenDouble.ToString("f2"), "2.50");
}

TEST_F(Save, OnlyWritesChangeItAndOnlyALoadedOneIsWritten) {
    EXPECT_EQ(Player().Gold.Value(), 300);
    EXPECT_FALSE(DataSaveHelper::IsHaveKey(PlayerDataKey::Gold));
    // The hidden number is not held as its plain value.
    EXPECT_NE(HideInt(300).SaveValue(), 300);
    EXPECT_EQ(ReadFile(File), "");

    SaveWithGold(5);
    Restart();
    // No save has been loaded since the restart, so this call must leave the file alone. Writing
    // here would lose the 5.
    DataSaveHelper::SaveData();
    Start();
    EXPECT_EQ(Player().Gold.Value(), 5);
}

TEST_F(Save, ReplacingItWholeReloadsTheStoredValues) {
    Player().Gold.SetValue(1);
    const std::string earlier = DataSaveHelper::GetSaveData();
    Player().Gold.SetValue(2);
    // A text that cannot be read must throw; the replacement after it then shows that the failure
    // did no lasting harm.
    EXPECT_ANY_THROW(DataSaveHelper::ReWriteAllData("rubbish"));
    DataSaveHelper::ReWriteAllData(earlier);
    EXPECT_EQ(Player().Gold.Value(), 1);
    EXPECT_EQ(ReadFile(File), earlier);
}

TEST_F(Save, ADamagedOneIsKeptAsideAndThePreviousOneTakesOver) {
    const std::string whole =
        StringHelper::Encode(R"({"802": 5, "110": "a text that fills several blocks of the cipher"})");
    // Each text fails at another stage. 30 characters break a Base64 group of four; 64 characters
    // are 48 bytes, three whole cipher blocks of the five, so the cut shows later. The last two
    // decipher well, but one is unfinished JSON and the other is a list where an object is needed.
    const std::string damages[] = {"not Base64!",
                                   whole.substr(0, 30),
                                   whole.substr(0, 64),
                                   "",
                                   StringHelper::Encode("{\"802\": "),
                                   StringHelper::Encode("[1]")};
    int count = 0;
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        // The first save becomes the previous one and holds another number in each round, 1001,
        // 1002 and so on, so a previous save left over from an earlier round would be noticed.
        SaveWithGold(1000 + ++count);
        SaveWithGold(2000);
        ReplaceFile(File, damage);
        Start();
        // The files set aside in earlier rounds stay, so the number at the end goes up with the
        // count.
        const std::string aside = fmt::format("{}.damaged-{}", File.string(), count);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));

        // The second start shows that the recovered save was itself written back and does not
        // depend on the first start's memory.
        Start();
        EXPECT_EQ(Player().Gold.Value(), 1000 + count);
        SaveWithGold(0);
        EXPECT_EQ(ReadFile(aside), damage);
    }
}

TEST_F(Save, WithoutHardLinksADamagedOneIsCopiedAsideAndNeverLeavesTheFolderEmpty) {
    SaveWithGold(1);
    SaveWithGold(2);
    ReplaceFile(File, "not Base64!");
    {
        // While this lives link fails, so the start has to copy the damaged file. The pattern
        // below ends in a space, which tells the save itself from "GameDataSave.save.new".
        const DiskJournal journal(Data.Path.string(), true);
        Start();
        // The next start would take a save that has gone for a fresh start and drop the previous one as well.
        EXPECT_THAT(journal.Calls(), Each(Not(StartsWith("rename PelloryDataSave/GameDataSave.save "))));
    }
    const std::string aside = File.string() + ".damaged-1";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kept as " + aside)));
    EXPECT_EQ(ReadFile(aside), "not Base64!");
    Start();
    EXPECT_EQ(Player().Gold.Value(), 1);
}

TEST_F(Save, UnderAnotherKeyANewGameStartsAndNothingIsWrittenOver) {
    SaveWithGold(1);
    SaveWithGold(2);
    const std::string original = ReadFile(File);
    Settings.Set("save.key", std::string(32, '0'));
    Start();
    // One error is for the save and one for the previous save, as neither can be deciphered with
    // the new key.
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    Start();
    EXPECT_EQ(Player().Gold.Value(), 300);
    // Saving again must not touch the files set aside, since they can still be read once the right
    // key is back.
    SaveWithGold(3);
    EXPECT_EQ(ReadFile(File.string() + ".damaged-1"), original);
    EXPECT_TRUE(fs::exists(File.string() + ".previous.damaged-1"));
}

TEST_F(Save, AnUnreadableOneIsKeptAsideAndADeletedOneStartsAfresh) {
    SaveWithGold(1);
    SaveWithGold(2);
    fs::remove(File);
    // A folder with the name of the save exists but cannot be read as a file, which is a different
    // failure from a missing one.
    fs::create_directory(File);
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".damaged-1")));
    EXPECT_EQ(Player().Gold.Value(), 1);

    fs::remove(File);
    // A missing save counts as a fresh start. The second start shows that the previous save does
    // not come back later either.
    Start();
    Start();
    EXPECT_EQ(Player().Gold.Value(), 300);
}

TEST_F(Save, GoesToDiskBesideTheOldFileAndThenOverItAndSoDoThePreferences) {
    SaveWithGold(1);
    SaveData::SetSecretString("VideoTimes", "1");
    // Opened after the first save, so that the journal holds the steps of the second save and of
    // the preferences alone.
    const DiskJournal journal(Data.Path.string());
    SaveWithGold(2);
    App().SetPaused(PauseReason::Background, true);
    // The order is what protects the data: the new file is flushed before it is renamed over the
    // old one, or a crash could leave the name on unwritten contents, and the folder is flushed
    // afterwards so that the rename lasts. The previous save is replaced after the main one is in
    // place. The preferences lie in the journal's own folder, which is noted as ".".
    EXPECT_THAT(journal.Calls(),
                ElementsAre("flush PelloryDataSave/GameDataSave.save.new",
                            "rename PelloryDataSave/GameDataSave.save.new PelloryDataSave/GameDataSave.save",
                            "flush PelloryDataSave", "flush PelloryDataSave/GameDataSave.save.previous.new",
                            "rename PelloryDataSave/GameDataSave.save.previous.new "
                            "PelloryDataSave/GameDataSave.save.previous",
                            "flush PelloryDataSave", "flush preferences.json.new",
                            "rename preferences.json.new preferences.json", "flush ."));
}

/// MARCHLINE_KILLS sets the number of kills; the long form makes it 500.
TEST_F(Save, AKillAtAnyMomentLeavesAWholeSave) {
    const char* kills = std::getenv("MARCHLINE_KILLS");
    const int rounds = kills ? std::atoi(kills) : 25;
    SaveWithGold(1);
    // The fixed seed gives the same delays in each run, though where the kill lands still depends
    // on the machine.
    std::minstd_rand random(3);
    for (int round = 0; round < rounds; ++round) {
        const int before = Player().Gold.Value();
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        if (saver == 0) {
            // The child must not leave this loop, or it would go on to run the rest of the tests
            // as a second process. The kill ends it.
            for (int gold = before + 1;; ++gold) SaveWithGold(gold);
        }
        // Between 0 and 19,999 microseconds, so that a kill can land before, within or after a
        // save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(saver, SIGKILL);
        // Waits until the child has gone, so that it cannot write while the start below reads.
        waitpid(saver, nullptr, 0);
        Start();
        // A child killed before its first save leaves the number as it was; otherwise any later
        // number will do.
        EXPECT_GE(Player().Gold.Value(), before);
    }
    // A recovery from the previous save could hide a torn file, so no file may have been set aside
    // in any round.
    for (const auto& file : fs::directory_iterator(File.parent_path())) {
        EXPECT_THAT(file.path().string(), Not(HasSubstr("damaged")));
    }
}

TEST_F(Save, AFullDiskIsAnErrorAndLeavesTheLastSaveAndPreferencesWhole) {
    SaveWithGold(1);
    SaveData::SetSecretString("VideoTimes", "1");
    App().SetPaused(PauseReason::Background, true);
    // Lifted so that the pause can be set again under the limit, which is when the preferences are
    // written.
    App().SetPaused(PauseReason::Background, false);
    SaveData::SetSecretString("VideoTimes", "2");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writes beyond 16 bytes of a file fail. The hard limit is kept, because a process without
    // privileges could not raise it again.
    const rlimit tiny{16, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // returns an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    SaveWithGold(2);
    App().SetPaused(PauseReason::Background, true);
    // The limit holds for the whole process, so it is lifted before anything else is checked or
    // written.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved"), HasSubstr("preferences.json")));
    Start();
    EXPECT_EQ(Player().Gold.Value(), 1);
    EXPECT_EQ(SaveData::GetSecretString("VideoTimes", "0"), "1");
}

TEST_F(Save, AMemberOfTheWrongKindReadsAsItsDefaultAndTheRestStays) {
    // "802" is text in place of a number, "408" has a wrong member inside its inner JSON, and
    // "400" is a number in place of text. "201" is sound and must survive beside them.
    StartFromSave(R"({"802": "much", "408": "[{\"ID\": true}]", "400": 5, "410": "", "201": 10003})");
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(HasSubstr("802"), HasSubstr("408"), HasSubstr("400")));
    EXPECT_EQ(Player().Gold.Value(), 300);
    EXPECT_THAT(Player().HaveProp.Value(), IsEmpty());
    EXPECT_EQ(Player().GetAchievementLevel(), 1001);
    EXPECT_EQ(Player().NowLevelId.Value(), 10003);
}

TEST_F(Save, APreferenceIsCipheredAndReadsAsItsDefaultWhenItCannotBeDeciphered) {
    const std::string name = SaveData::ConductEncryption("VideoTimes");
    EXPECT_EQ(SaveData::GetSecretString("VideoTimes", "0"), "0");
    SaveData::SetSecretString("VideoTimes", "12");
    App().Quit();
    Start();
    EXPECT_EQ(SaveData::GetSecretString("VideoTimes", "0"), "12");
    // 24 characters of Base64 ending in two signs of padding hold 16 bytes, one cipher block,
    // which the two characters of "12" are padded to.
    EXPECT_THAT(Shared<Preferences>().GetString(name), SizeIs(24));

    // "?" is not Base64, and "AAAA" decodes to 3 bytes, which is no whole block.
    for (const std::string& stored : {std::string("?"), std::string("AAAA"), SaveData::ConductEncryption("")}) {
        Shared<Preferences>().SetString(name, stored);
        EXPECT_EQ(SaveData::GetSecretString("VideoTimes", "0"), "0");
    }
}

TEST_F(Save, PreferencesUnderAnotherKeyReadAsTheirDefaultsAndAShortKeyIsRefused) {
    SaveData::SetSecretString("VideoTimes", "12");
    App().Quit();
    Settings.Set("preferences.key", std::string(32, '7'));
    Start();
    EXPECT_EQ(SaveData::GetSecretString("VideoTimes", "0"), "0");

    Settings.Set("preferences.key", std::string(16, '7'));
    Start();
    // The wrong length is found when the key is first used here, not at the start. Unlike a value
    // that cannot be deciphered, it is not covered by the default.
    EXPECT_THROW(SaveData::GetSecretString("VideoTimes", "0"), FatalError);
}

}  // namespace
