/*
 * Follows the game from launch to the main window: consent, the daily refresh, saving, and the
 * text commands of the test driver. Several tests start the game again on the same save, either
 * after a proper quit or with a bare Start() that stands for a kill, and judge by what the next
 * run shows.
 */
#include "data/PlayerDataServices.h"
#include "engine/core/Json.h"
#include "game/GameController.h"
#include "harness/PlayTest.h"
#include "playtest/Commands.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class StartUp : public PlayTest {
protected:
    // Counts log entries that equal this text exactly, so it has to change together with the
    // game's message. The log outlives a restart: the counts below add up over runs.
    int Refreshes() const { return std::ranges::count(Host.Logged(LogLevel::Info), "每天更新一次的方法"); }
};

TEST_F(StartUp, TheFirstStartWaitsForConsentAndTheSecondDoesNotAsk) {
    constexpr int kMustAcceptText = 100236;
    Launch();
    Press("Panel_Privacy/Btn_Close");
    Game.Wait(0.5);
    EXPECT_TRUE(Shows(kMustAcceptText));
    Game.Wait(5);
    EXPECT_THAT(Game.State().windows, ElementsAre(UiEnum::Panel_Loading, UiEnum::Panel_Privacy));
    EXPECT_EQ(TextOf("Panel_Loading/Pro_Loading"), "0%");
    EXPECT_TRUE(Game.TakeCalls().empty()) << "the publisher hears nothing before consent";

    Press("Panel_Privacy/Btn_Comfirm");
    Game.Step(10);
    EXPECT_NE(TextOf("Panel_Loading/Pro_Loading"), "0%") << "the bar moves once the terms are accepted";
    Game.Wait(2);
    EXPECT_THAT(Game.State().windows, ElementsAre(UiEnum::Panel_Main));
    EXPECT_TRUE(GameController::Instance().IsNewPlayer);

    App().Quit();
    Launch();
    Game.Step();
    EXPECT_THAT(Game.State().windows, ElementsAre(UiEnum::Panel_Loading));
    Game.Wait(1.5);
    EXPECT_THAT(Game.State().windows, ElementsAre(UiEnum::Panel_Main));
    EXPECT_FALSE(GameController::Instance().IsNewPlayer);
}

TEST_F(StartUp, TheDailyRefreshRunsOnceForEachDayWithNoNetwork) {
    Host.IsOnline = false;
    Start();
    Game.Wait(3);
    // This 1 stays through a restart on the same day and goes back to the maximum on the next,
    // which shows whether the refresh ran.
    Player().TodayGoldRewardCount.SetValue(1);
    QuitAndStart();
    Game.Wait(3);
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_EQ(Player().TodayGoldRewardCount.Value(), 1);

    QuitAndStart(1);
    Game.Wait(3);
    EXPECT_EQ(Refreshes(), 2);
    EXPECT_EQ(Player().TodayGoldRewardCount.Value(), PlayerDataServices::TodayGoldRewardMaxCount);
}

TEST_F(StartUp, ADayThatBeginsWhileTheGamePlaysIsRefreshedOnce) {
    Host.SkipTime(std::chrono::days(1) - std::chrono::seconds(30));  // Half a minute before a new game day.
    Start();
    ASSERT_EQ(Player().LastPlayGameDay.Value(), 20270115);
    Player().TodayGoldRewardCount.SetValue(1);
    // 40 s outlast the 30 s left of the day, so the second refresh comes while playing; the first
    // came with the start.
    Game.Wait(40);
    EXPECT_EQ(Refreshes(), 2);
    EXPECT_EQ(Player().LastPlayGameDay.Value(), 20270116);
    EXPECT_EQ(Player().TodayGoldRewardCount.Value(), PlayerDataServices::TodayGoldRewardMaxCount);
}

TEST_F(StartUp, APauseSavesAndAKillLosesOnlyWhatCameAfter) {
    Start();
    Player().Gold.SetValue(500);
    // The pause writes 500; 700 is set after it and the next Start() comes without a quit, so it
    // is lost.
    App().SetPaused(PauseReason::Background, true);
    App().SetPaused(PauseReason::Background, false);
    Player().Gold.SetValue(700);
    Start();
    EXPECT_EQ(Game.State().gold, 500);
}

TEST_F(StartUp, TheDriverAnswersEveryLineAndARefusalChangesNothing) {
    Start();
    const auto ask = [this](const std::string& line) { return ParseJson(playtest::Execute(Game, line)); };
    // The whole state is kept for comparison, so a refused command that changed anything the
    // driver reports would show.
    const Json before = ask("state");
    for (const char* line : {"dance", "step many", "tap Panel_Main/Btn_Nothing", "tap Panel_Main/List_Level",
                             "link 1 2", "shot picture.png", "cheat DOWin maybe"}) {
        const Json answer = ask(line);
        EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << line;
    }
    EXPECT_EQ(ask("state"), before);
    EXPECT_EQ(ask("cheat AddGold 40")["ok"], true);
    EXPECT_EQ(ask("state")["gold"], before["gold"].get<int>() + 40);
    EXPECT_THAT(ask("controls").dump(), testing::HasSubstr(R"("path":"Panel_Main/Btn_Start")"));
}

}  // namespace
