/*
 * Drives the tutorial scripts through GuideService, in a game that is started with scripts written
 * by the test itself. A test hands the JSON of its tutorials to the fixture, starts one by hand,
 * reports step codes and asks where the tutorial stands. Progress is kept with the player's data,
 * so several tests quit and start again to see what a new run makes of it. The steps have to be
 * reported in the order the script lists them.
 */
#include "data/PlayerDataServices.h"
#include "harness/PlayTest.h"
#include "meta/tutorial/GuideService.h"

using enum GuideType;

namespace {

/// Scripts for tutorials that the main screen never starts by itself.
class Scripts : public PlayTest {
protected:
    // Takes the members of the AllGuide object without its braces. The rules and the script are in
    // place before Start, so that the game comes up with them.
    void StartWith(const std::string& allGuide) {
        PlaysTutorials = true;
        Content.UseSmallRules();
        Content.SetTuning("GamegGuideConfigs", R"({"AllGuide": {)" + allGuide + "}}");
        Start();
    }

    static GuideService& Guide() { return GuideService::Instance(); }

    // The steps run in the order listed, 1, 11, 4, 7, and not by the size of their codes. SaveStep
    // pairs 1 with 11, and 11 is where a later run picks the tutorial up.
    static constexpr const char* kFourSteps = R"("GetSkin": {"SaveStep": {"1": 11},
        "Function": [{"Code": 1}, {"Code": 11}, {"Code": 4}, {"Code": 7}]})";
};

TEST_F(Scripts, AdvanceOneStepAReportAndResumeWhereTheySaved) {
    StartWith(kFourSteps);
    EXPECT_FALSE(Guide().DoStepGuide(GetSkin, {11}));
    ASSERT_TRUE(Guide().StartGuide(GetSkin, false));
    // A report lists the codes it may stand for and counts if the next step's code is among them.
    // From step 1 the next is 11, so {4, 7} is refused and {4, 11} moves on.
    EXPECT_FALSE(Guide().DoStepGuide(GetSkin, {4, 7}));
    EXPECT_TRUE(Guide().DoStepGuide(GetSkin, {4, 11}));
    EXPECT_TRUE(Guide().IsInGuide(GetSkin, 11));
    Guide().DoStepGuide(GetSkin, {4});

    // The run ends at step 4, but the next one begins at 11, the saved step. Step 4 therefore has
    // to be reported a second time.
    QuitAndStart();
    Guide().StartGuide(GetSkin, false);
    EXPECT_TRUE(Guide().IsInGuide(GetSkin, 11));
    Guide().DoStepGuide(GetSkin, {4});
    Guide().DoStepGuide(GetSkin, {7});
    EXPECT_FALSE(Guide().InGuide() || Guide().HaveGuide);

    // Reaching 7, the last step, finished the tutorial for good, so a new run refuses to start it.
    QuitAndStart();
    EXPECT_FALSE(Guide().StartGuide(GetSkin, false));
}

TEST_F(Scripts, StartOverFromACodeThatNoStepHas) {
    StartWith(kFourSteps);
    // The script has no step 99. Such saved progress leads back to the first step instead of
    // blocking the tutorial.
    Player().SetGuideData(GetSkin, 99, false);
    ASSERT_TRUE(Guide().StartGuide(GetSkin, false));
    EXPECT_TRUE(Guide().IsInGuide(GetSkin, 1));
}

TEST_F(Scripts, HaveHandlersOnlyInARunThatBeganWithSomethingToTeach) {
    constexpr int kRaiseBlocker = 3, kLowerBlocker = 9;
    StartWith(kFourSteps);
    Guide().StartGuide(GetSkin, false);
    // Finishes the one tutorial there is. The blocker still works afterwards, because this run
    // began with a tutorial to play; after the restart nothing is left to teach and the same call
    // opens nothing.
    for (const unsigned code : {11, 4, 7}) Guide().DoStepGuide(GetSkin, {code});
    Guide().DoGuide(TwoGame, kRaiseBlocker);
    EXPECT_TRUE(IsOpen(UiEnum::Panel_Guide));
    Guide().DoGuide(TwoGame, kLowerBlocker);

    QuitAndStart();
    Guide().DoGuide(TwoGame, kRaiseBlocker);
    EXPECT_FALSE(IsOpen(UiEnum::Panel_Guide));
}

TEST_F(Scripts, KeepOnlyTheFirstReportWhileHeld) {
    StartWith(kFourSteps);
    Guide().SetGuideState(true);
    EXPECT_FALSE(Guide().StartGuide(GetSkin, false));
    Guide().SetGuideState(false);
    Guide().StartGuide(GetSkin, false);

    // While held, a report returns false but the first one is remembered and carried out on
    // release. Had 4 replaced 11, the tutorial would still be at step 1, whose next step is 11.
    Guide().SetGuideState(true);
    EXPECT_FALSE(Guide().DoStepGuide(GetSkin, {11}));
    EXPECT_FALSE(Guide().DoStepGuide(GetSkin, {4}));
    Guide().SetGuideState(false);
    EXPECT_TRUE(Guide().IsInGuide(GetSkin, 11));
}

TEST_F(Scripts, EndOnceWhenAHandlerReportsTheLastStepAndHandOverToTheNext) {
    StartWith(R"(
        "GetSkin": {"NextGuide": "UseProp", "Function": [{"Code": 1, "FunctionIndex": 5}, {"Code": 9, "MyGuideStepType": "N"}]},
        "UseProp": {"NeedGuide": "GetSkin", "Function": [{"Code": 0, "MyGuideStepType": "N"}]})");
    std::vector<GuideType> ended;
    Guide().GuideOverAction().Add([&](GuideType type) { ended.push_back(type); });
    // UseProp needs GetSkin to be finished first, so it cannot start yet.
    EXPECT_FALSE(Guide().StartGuide(UseProp, false));
    // This one call plays both tutorials to their end: the first step's handler reports step 9,
    // and NextGuide then starts UseProp, which has a single step. Each may announce its end once,
    // in that order.
    EXPECT_TRUE(Guide().StartGuide(GetSkin, false));
    EXPECT_THAT(ended, testing::ElementsAre(GetSkin, UseProp));
    EXPECT_EQ(Player().allGuideData.Value().size(), 2U);
}

TEST_F(Scripts, StartOnlyAtTheirLevelsAndAreGivenUpOnceThoseArePassed) {
    const struct {
        const char* Restriction;
        bool Starts;
        bool StaysPending;
    } cases[] = {
        {R"("LevelAstrict": 10002)", true, true},
        {R"("LevelAstrict": 10003)", false, true},
        {R"("LevelAstrict": 10001)", false, false},
        {R"("LevelAstrict": 10002, "LevelAstrictState": 1)", true, true},
        {R"("LevelAstrict": 10003, "LevelAstrictState": 1)", false, true},
        {R"("LevelAstrict": 10002, "LevelAstrictState": 2)", false, true},
        {R"("LevelAstrict": 10002, "UseVictory": true, "IsVictory": true)", true, true},
        {R"("LevelAstrict": 10002, "UseVictory": true, "IsVictory": false)", false, true},
    };
    // Starts without tutorials, just to have a player whose data the loop can write.
    StartWith("");
    for (const auto& [restriction, starts, staysPending] : cases) {
        SCOPED_TRACE(restriction);
        Player().NowLevelId.SetValue(10002);
        // Puts the tutorial back to an unfinished first step, since the row before may have
        // started it or given it up. This is done before quitting, so that the next start finds
        // it.
        Player().SetGuideData(GetSkin, 1, false);
        engine::App().Quit();
        StartWith(std::string(R"("GetSkin": {"Function": [{"Code": 1, "HvaeStartAstrict": true, )") + restriction +
                  R"(}, {"Code": 16}]})");
        // With the player at 10002, a tutorial for 10003 does not start but stays pending, while
        // one for 10001 is given up.
        EXPECT_EQ(Guide().StartGuide(GetSkin, false), starts);
        EXPECT_EQ(Guide().IsHaveGuide(GetSkin), staysPending);
    }
}

TEST_F(Scripts, OfferTheAdvertTaskOnlyWhileItsButtonShows) {
    for (const bool isTimeKnown : {false, true}) {
        SCOPED_TRACE(isTimeKnown ? "network time known" : "time service unreachable");
        Settings.Set("time.url", isTimeKnown ? "" : "time.invalid");
        Host.IsOnline = isTimeKnown;
        StartWith(R"("FirstAdTaskReward": {"Function": [{"Code": 0, "MyGuideStepType": "N"}, {"Code": 1}]})");
        for (int advert = 0; advert < 2; ++advert) Player().ADTaskComplete(true);
        // Two adverts earn the reward in both passes, so a missing button can only be due to the
        // unknown time.
        ASSERT_TRUE(Player().CanGetReward());
        EXPECT_EQ(Game.CanTap("Panel_Main/Btn_AdTask"), isTimeKnown);
        EXPECT_EQ(Guide().DoFirstAdTaskReward(), isTimeKnown);
        EXPECT_EQ(Guide().IsInGuide(FirstAdTaskReward), isTimeKnown);
        engine::App().Quit();
    }
}

}  // namespace
