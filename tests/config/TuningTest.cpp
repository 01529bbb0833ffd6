/*
 * Checks the tuning assets, the level layouts and the tutorial scripts, above all what a gap in
 * them leads to. Some gaps have a fallback, some log an error, and others end the run with a
 * message that names the asset. Patches go in before Start, and a null in a patch takes the entry
 * out.
 */
#include "config/GameTest.h"
#include "config/levels/LevelConfigCategory.h"
#include "config/tuning/GameConfigService.h"
#include "fixtures/DataTest.h"
#include "framework/resources/ResourcesService.h"

using namespace testing;

namespace {

using Tuning = DataTest;

TEST_F(Tuning, AMissingEntryHasItsFallbackOrFails) {
    Content.PatchTuning("GameContentValueConfig", R"({
        "RoleToRoleAmend": {"Infantry": {"Pikeman": 0.004, "Cavalry": 0.006}, "Cavalry": null},
        "RoleInBuildAmend": {"Normal": null}})");
    Start();
    const GameConfigService& tuning = GameConfigService::Instance();
    // A factor as small as 0.004 counts as not set and gives the neutral 1, while 0.006 is used as
    // it is. A troop missing from an existing row gives 1 too.
    EXPECT_EQ(tuning.GetRoleToRoleAmend(RoleType::Infantry, RoleType::Pikeman), 1);
    EXPECT_EQ(tuning.GetRoleToRoleAmend(RoleType::Infantry, RoleType::Cavalry), 0.006f);
    EXPECT_EQ(tuning.GetRoleToRoleAmend(RoleType::Infantry, RoleType::Infantry), 1);
    EXPECT_EQ(tuning.GetRoleToBuildAmend(TowerGainType::Normal), 0);
    EXPECT_EQ(tuning.GetSkinADCount(SkinType::Clothes), 3);
    EXPECT_EQ(tuning.GetAutoGoldValue(), 500);

    // The flag decides whether a missing guide is logged. Both calls return null, but UseProp
    // alone appears among the errors below.
    EXPECT_EQ(tuning.GetGuideMeg(GuideType::SignIn, false), nullptr);
    EXPECT_EQ(tuning.GetGuideMeg(GuideType::UseProp, true), nullptr);
    EXPECT_EQ(tuning.GetDefaultSkin(SkinType::N), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("没有配置:\nUseProp", "GetDefaultSkin\n未配置数据:::N"));
}

TEST_F(Tuning, AnEntryThatMayNotMissEndsTheRunNamingItsAssetAndArchive) {
    Content.PatchTuning("GameContentValueConfig", R"({"RoleMoveSpeed": {"Cavalry": null},
        "RoleToRoleAmend": {"Cavalry": null}, "ExitNumberArea": {"Pikeman": null}})");
    Content.PatchTuning("GameGPUConfig", R"({"ClipInfos": {"QIBING": null}})");
    Start();
    const GameConfigService& tuning = GameConfigService::Instance();
    const std::pair<std::function<void()>, std::string> lookups[] = {
        {[&] { tuning.GetRoleMoveSpeed(RoleType::Cavalry); }, "RoleMoveSpeed for Cavalry"},
        {[&] { tuning.GetRoleToRoleAmend(RoleType::Cavalry, RoleType::Infantry); }, "RoleToRoleAmend for Cavalry"},
        {[&] { tuning.GetExitNumberArea(RoleType::Pikeman); }, "ExitNumberArea for Pikeman"},
    };
    for (const auto& [lookup, missing] : lookups) {
        EXPECT_THAT(lookup, ThrowsMessage<engine::FatalError>("The archive gameconfig has no " + missing +
                                                              " in the tuning asset GameContentValueConfig"));
    }
    // Guarded catches the fatal error, logs its message and leaves a failing exit code, so this
    // lookup doesn't throw into the test as those above do.
    engine::Guarded([&] { tuning.GetGPUClipInfos(GPUAnimaArmsType::QIBING); });
    EXPECT_THAT(TakeErrors(), ElementsAre("The archive gameconfig has no ClipInfos for QIBING in the tuning asset "
                                          "GameGPUConfig"));
    EXPECT_NE(engine::App().ExitCode(), 0);
}

TEST_F(Tuning, AnArchiveWithoutATuningAssetEndsTheRunNamingIt) {
    for (const char* name : {"GameContentValueConfig", "GameAILevelConfig", "GamegGuideConfigs", "GameADConfig",
                             "GameGPUConfig", "GameCameraConfig"}) {
        // Content starts afresh in each round, so exactly one asset is absent and the message can
        // name no other.
        Content = {};
        Content.RemoveTuning(name);
        // Start and the first use of the service sit in one callable, so the test holds whichever
        // of them fails.
        const auto start = [this] {
            Start();
            GameConfigService::Instance();
        };
        EXPECT_THAT(start, ThrowsMessage<engine::FatalError>(EndsWith(std::string("no tuning asset ") + name)));
    }
}

TEST_F(Tuning, AnUnknownLayoutPlaysTheFirst) {
    const auto layouts =
        Pellory::ResourcesService::Instance().GetAsset<LevelConfigCategory>("LevelConfigCategory", "Config");
    layouts->Init();
    // CheckLevel tells that the level is unknown, yet GetData still returns a playable layout,
    // that of 10001. Callers that care about the difference have to ask first.
    EXPECT_FALSE(layouts->CheckLevel(777));
    const LevelConfig& layout = layouts->GetData(777);
    EXPECT_EQ(layout.LevelId, 10001);
    EXPECT_THAT(layout.BuildStartDatas.at(0).CanLinkBuildId, ElementsAre(2));
    EXPECT_EQ(layout.MyMapPlaneData.MyType.at(0).at(0), GridPlaneType::LeftDownOuter);
}

TEST_F(Tuning, SettingsTurnDeveloperSwitchesOn) {
    // Assigned before Start, and by the switch's own name. LogGuide stays off, which shows that
    // one setting doesn't turn on its neighbours.
    Settings.Assign("switch.RetunGuide=true");
    Start();
    EXPECT_TRUE(GameTest::Instance().RetunGuide);
    EXPECT_FALSE(GameTest::Instance().LogGuide);
    GameTest::Instance().OnNormalFunc();
    EXPECT_FALSE(GameTest::Instance().RetunGuide);
}

TEST_F(Tuning, EditingATutorialNeverGivesACodeTwice) {
    GuideConfig script;
    const auto add = [&](const char* name) {
        script.AddActivityName = name;
        script.AddGuideStep();
    };
    // The blank name adds no step and uses up no code, so link gets 1 and cut gets 2.
    for (const char* name : {"link", "", "cut"}) add(name);
    script.ActivityNames = {"link"};
    // Taking cut out of the names removes its step, but the 2 is not handed out again: win gets 3.
    // Saves refer to steps by code, so a reused one would point at the wrong step.
    script.OnFunctionChange();
    add("win");
    EXPECT_THAT(script.Function, ElementsAre(Field(&GuideStepMeg::Code, 1), Field(&GuideStepMeg::Code, 3)));
    EXPECT_TRUE(script.VerifyCode(1, 3));
    EXPECT_FALSE(script.VerifyCode(2, 3));

    script.SaveStep[1] = 1;
    EXPECT_EQ(script.NeedSave(1), 1u);
    script.ResetData();
    // After the reset there is no value at all, which differs from an answer of 0.
    EXPECT_EQ(script.NeedSave(1), std::nullopt);
}

}  // namespace
