/*
 * Packs a tiny but complete set of content with one thing wrong in it and compares the complaint
 * with the expected text. SoundContent() supplies the good files, ComplaintAbout() swaps or
 * removes one of them, writes all to a temporary folder and runs the packing steps, and the first
 * ContentError comes back as a string. An empty string means that everything packed. The tests
 * then only list faults and messages, so a change to the good files can shift the line numbers
 * that they expect.
 */
#include <optional>

#include "engine/core/Files.h"
#include "pack/levels/PackLevels.h"
#include "pack/sounds/SoundStep.h"
#include "pack/tables/TableSteps.h"
#include "support/EngineTest.h"

using namespace testing;

namespace {

using Files = std::map<std::string, std::string>;

constexpr const char* kLevelColumns = "Id\tLevelConfigId\tLostTips\tUpgrades\tHaveGroup\tGroupLevel\tEnemyColor\n";
// Rows are appended as std::string, because two character pointers cannot be added.
constexpr const char* kSoundColumns = "Id\tClipName\tABName\tDuration\n";

/// The entries of each troop and each kind of tower that a battle looks up.
constexpr const char* kBattleValues = R"("RoleMoveSpeed": {"Infantry": 1, "Cavalry": 1, "Pikeman": 1},
    "RoleToRoleAmend": {"Infantry": {}, "Cavalry": {}, "Pikeman": {}},
    "ExitNumberArea": {"Infantry": [0], "Cavalry": [0], "Pikeman": [0]},
    "ActivityTimeConfig": {"Normal": [0, 0, 1], "Attack": [0, 0, 1], "Defence": [0, 0, 1]})";

/// The least content that packs.
Files SoundContent() {
    // The files lean on one another, so none can be changed alone without a look at the rest.
    // Level row 1 names the layout levels/1.json and, through GroupLevel 1|1, row 1 of
    // AIRolePropertyConfig. The AILevel 0 of side Two needs the one entry in PlayerAiDatas, and
    // the sound row needs sounds/pop.json.
    return {
        {"tables/AIRolePropertyConfig.tsv",
         "Id\tInfantryKey\tInfantryValue\tPikemanKey\tPikemanValue\tCavalryKey\tCavalryValue\n"
         "1\t1|2|3\t1|1|1\t1|2|3\t1|1|1\t1|2|3\t1|1|1"},
        {"tables/LevelInfoConfig.tsv", kLevelColumns + std::string("1\t1\t0|1\t0|2\t0|2\t1|1")},
        {"tuning/GameCameraConfig.json", R"({"CameraFieldView": [29, 32], "CameraMegs": {"Main": {}, "Battle": {},
                                             "SkinShop": {}, "BattleModel_0": {}, "BattleModel_1": {},
                                             "MainToBattleModel_0": {}}})"},
        {"tuning/GameAILevelConfig.json", R"({"PlayerAiDatas": [{}]})"},
        {"tuning/GameContentValueConfig.json", fmt::format("{{{}}}", kBattleValues)},
        {"tuning/GamegGuideConfigs.json", "{}"},
        {"tuning/GameADConfig.json", "{}"},
        {"tuning/GameGPUConfig.json", R"({"ClipInfos": {"DAOBIN": [], "QIANGBIN": [], "QIBING": []}})"},
        {"tuning/GameConfig.json", "{}"},
        {"levels/1.json", R"({"Floor": [".............", ".1....2....3.", "............."],
                              "Towers": {"1": {"Side": "One"}, "2": {}, "3": {"Side": "Two"}},
                              "Sides": {"Two": {"AILevel": 0}}})"},
        {"tables/SoundConfig.tsv", kSoundColumns + std::string("1\tpop\tSound\t1")},
        {"sounds/pop.json", R"({"Layers": [{"Notes": "C5", "Length": 0.05}]})"},
    };
}

/// What packing that content says when one file is replaced, or left out when there is no text, and `more` is added.
std::string ComplaintAbout(const std::string& file, const std::optional<std::string>& text, const Files& more = {}) {
    const TempFolder content;
    Files files = SoundContent();
    // insert() keeps an entry that exists already, so `more` can add files but cannot replace one
    // of the basic set.
    files.insert(more.begin(), more.end());
    if (text) {
        // The file need not be part of the basic set: AwardConfig.tsv, for one, is added here.
        files[file] = *text;
    } else {
        files.erase(file);
    }
    for (const auto& [name, source] : files) engine::ReplaceFile(content.Path / name, source);
    try {
        pack::Job job(content.Path, content.Path);
        // The first step that throws ends the run, so a fault is seen only if the steps before it
        // accept the content. An exception of another type is not caught here and fails the test.
        for (const auto step : {pack::PackTables, pack::PackTuning, pack::PackLevels}) step(job);
        pack::SoundStep().Run(job);
        return "";
    } catch (const pack::ContentError& error) {
        return error.what();
    }
}

TEST(ContentErrors, NameTheFileAndTheLine) {
    const std::string level = kLevelColumns;
    const struct {
        std::string File;
        // Without a text the file is left out altogether, which differs from a file that is there
        // but empty.
        std::optional<std::string> Text;
        std::string Complaint;
        Files More;
    } cases[] = {
        {"tables/AwardConfig.tsv", "# chests\nId\tGold\n1\t5\n\n2\tmuch",
         "AwardConfig.tsv:5: Gold: \"much\" is not a number"},
        {"tables/AwardConfig.tsv", "Id\tGold\n1\t5\n1\t6", "AwardConfig.tsv:3: the id 1 is taken by line 2"},
        {"tables/AwardConfig.tsv", "Id\tGlod", "AwardConfig.tsv:1: AwardConfig has no column \"Glod\""},
        {"tables/AwardConfig.tsv", "Id\tPropID\n1\n2\t100|1", "AwardConfig.tsv:3: item: PropConfig has no row 100"},
        {"tables/PropConfig.tsv", "Id\tPropType\n1\tFrost",
         "PropConfig.tsv:2: PropType: \"Frost\" is not a known value"},
        {"tables/PropConfig.tsv", "Id\tNameID\n1\t7", "PropConfig.tsv:2: NameID: LanguageConfig has no row 7"},
        {"tables/Awards.tsv", "Id", "Awards.tsv: there is no table of this name"},
        {"tables/LanguageConfig.tsv",
         "Id\tEnglish\tGerman\tFrench\tJapanese\tKorean\tChineseSimplified\tChineseTraditional\n"
         "1\t[url=a][color=#1F5FCC]See[/color][/url] {0}\t[url=a][color=#1F5FCC]Siehe[/color][/url] {0}\t"
         "[url=a][color=#1F5FCC]Voir[/color][/url] {0}\t[url=a][color=#1F5FCC]ja[/color][/url] {0}\t"
         "[url=a][color=#1F5FCC]ko[/color][/url] {0}\t[url=a]hans[/url] {0}\t[url=a][color=#1F5FCC]hant[/color][/url] "
         "{0}",
         "LanguageConfig.tsv:2: \"[url=a]hans[/url] {0}\" needs the placeholders and tags of the English text"},
        {"tables/LevelInfoConfig.tsv", level + "1\t1\t0|1\t0|2\t0|2\t1|9",
         ":2: GroupLevel: AIRolePropertyConfig has no row 9"},
        {"tables/LevelInfoConfig.tsv", level + "1\t5\t0|1\t0|2\t0|2\t1|1", ":2: LevelConfigId: there is no layout 5"},
        {"tables/LevelInfoConfig.tsv", level + "1\t1\t0|1\t0|2\t2\t1", ":2: HaveGroup: the group 0 has no strength"},
        {"tables/LevelInfoConfig.tsv", level + "1\t1\t0|1\t0|2\t0|2\t1|1\t4",
         ":2: HaveGroup: the group 4 has no strength"},
        {"tuning/GameADConfig.json", "{\n\"GoldValue\": 1,\n\"GlodValue\": 2}",
         "GameADConfig.json:3: GlodValue: no such member"},
        {"tuning/GameContentValueConfig.json", fmt::format("{{{},\n\"DefaultSkin\": {{\n\"Map\": 9}}}}", kBattleValues),
         ".json:6: DefaultSkin: Map: SkinConfig has no row 9 for this slot"},
        {"tuning/GameContentValueConfig.json",
         fmt::format("{{{},\n\"DefaultSkin\": {{\"Clothes\": 9,\n\"Map\": 9}}}}", kBattleValues),
         ".json:6: DefaultSkin: Map: SkinConfig has no row 9 for this slot",
         {{"tables/SkinConfig.tsv", "Id\tNameID\tSkinType\tEnhance\n9\t1\t1\t0|1"},
          {"tables/LanguageConfig.tsv",
           "Id\tEnglish\tGerman\tFrench\tJapanese\tKorean\tChineseSimplified\tChineseTraditional\n"
           "1\tShirt\tHemd\tChemise\tシャツ\t셔츠\t衬衫\t襯衫"}}},
        {"tuning/GameContentValueConfig.json", "{\"RoleMoveSpeed\": {\"Infantry\": 1, \"Pikeman\": 1}}",
         ".json:1: RoleMoveSpeed: the game needs an entry for Cavalry"},
        {"tuning/GameContentValueConfig.json",
         R"({"RoleMoveSpeed": {"Infantry": 1, "Cavalry": 1, "Pikeman": 1},
            "RoleToRoleAmend": {"Infantry": {}, "Cavalry": {}, "Pikeman": {}},
            "ExitNumberArea": {"Infantry": [0], "Cavalry": [0]}})",
         ".json:3: ExitNumberArea: the game needs an entry for Pikeman"},
        {"tuning/GameGPUConfig.json", "{\n\"ClipInfos\": {\"DAOBIN\": []}}",
         "GameGPUConfig.json:2: ClipInfos: the game needs an entry for QIANGBIN"},
        {"tables/SoundConfig.tsv", kSoundColumns + std::string("1\tpop\tSound\t1\n2\tpip\tSound\t1"),
         "SoundConfig.tsv:3: ClipName: there is no sounds/pip.json"},
        {"tables/SoundConfig.tsv", kSoundColumns + std::string("1\tpop\tSnd\t1"),
         "SoundConfig.tsv:2: ABName: the clips are in the archive Sound, not in \"Snd\""},
        {"tables/SoundConfig.tsv", kSoundColumns + std::string("1"),
         "SoundConfig.tsv:2: ABName: the clips are in the archive Sound, not in \"\""},
        {"sounds/pop.json", std::nullopt, "SoundConfig.tsv:2: ClipName: there is no sounds/pop.json"},
        {"tuning/GamegGuideConfigs.json",
         R"({"AllGuide": {"SignIn": {"Function": [{"Code": 1}, {"Code": 2}, {"Code": 5}]}}})",
         ".json:1: SignIn: Function: nothing reports the code 5"},
        {"tuning/GameAILevelConfig.json", "{}", "1.json:3: Sides: Two: AILevel: GameAILevelConfig has no entry 0"},
    };
    // The good content has to pack first. If it did not, its own complaint could hide the fault of
    // each case below, so the test stops here.
    ASSERT_EQ(ComplaintAbout("tables/AwardConfig.tsv", "Id"), "");
    for (const auto& [file, text, complaint, more] : cases) {
        // Comparing the end alone leaves room for a path in front of the file name, while nothing
        // may follow the expected text.
        EXPECT_THAT(ComplaintAbout(file, text, more), EndsWith(complaint));
    }
}

TEST(ContentErrors, NameAMissingTuningFile) {
    for (const auto& [file, text] : SoundContent()) {
        // Tables, levels and sounds have messages of their own when they are missing. The names
        // come from the basic set, so a tuning file added there is tested without a change here.
        if (!file.starts_with("tuning/")) continue;
        EXPECT_THAT(ComplaintAbout(file, std::nullopt), EndsWith(file + ": the game cannot start without this file"));
    }
}

}  // namespace
