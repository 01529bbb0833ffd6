/*
 * Plays through the achievements window: collecting finished goals for experience, then spending
 * that experience on the rank's chest. The tests either let a day pass or start from a save with
 * goals or experience already in it. They read progress from the bar's text and the pages of the
 * buttons, and most restart the game at the end to see that the result was saved.
 */
#include "engine/widgets/Container.h"
#include "meta/MainScreenTest.h"
#include "meta/achievements/AchievementServices.h"
#include "playtest/Screen.h"

using namespace testing;

namespace {

const std::string kButton = "Panel_Main/ListLeftUpBtns/2";
const std::string kChest = "Panel_Achievement/Btn_Box";
const std::string kDays = "Panel_Achievement/ListItem/0";
const std::string kGoldGoals = "Panel_Achievement/ListItem/1";
constexpr int kFreeze = 100, kSlow = 101, kAward = 102;

/// By the small rules a new day finishes a goal worth 50 experience, the first rank needs 100 and holds 500 gold and a
/// freeze, and the second and last rank needs 200 and holds two slows and five awards.
class Achievements : public MainScreenTest {
protected:
    void Open() {
        Press(kButton);
        AwaitWindow(UiEnum::Panel_Achievement);
    }
    /// Waits for the stars to land and the bar to come to rest.
    void AwaitBar(const std::string& shown) {
        // The expected text doubles as the name of the wait, so a timeout reports which value
        // never came.
        Await(shown.c_str(), [&] { return TextOf("Panel_Achievement/TextBoxPlan") == shown; });
        Game.Wait(0.5);
    }
    // Page 1 goes with enough experience for the rank, as at 100/100 or 250/200, and page 0 with
    // too little, as at 50/200.
    static int ChestPage() {
        return playtest::FindWidget(kChest)->As<engine::Container>().GetController("BoxSate").Page();
    }
    // A goal's button is on page 1 while its reward waits to be collected and on page 2 once it
    // has been.
    static int StateOf(const std::string& row) {
        const auto& button = playtest::FindWidget(row + "/Btn_GetItem")->As<engine::Container>();
        return button.GetController("Btn_State").Page();
    }
    // A prop the player has never had is missing from the state and counts as 0.
    int Props(int id) const { return Game.State().props.ValueOr(id, 0); }
};

TEST_F(Achievements, CollectTheWholeChainInOneTapAndOpenTheRanksChestOnce) {
    Start();
    QuitAndStart(1);
    EXPECT_TRUE(IsRed(kButton, "ShowHiont"));
    Open();
    EXPECT_EQ(StateOf(kDays), 1);
    EXPECT_EQ(ChestPage(), 0);

    // Two goals of 50 are finished by the second day, and one tap collects both: 2 x 50 = 100. The
    // second tap must add nothing.
    DoubleTap(kDays + "/Btn_GetItem");
    AwaitBar("100/100");
    EXPECT_EQ(StateOf(kDays), 2);
    EXPECT_TRUE(Shows(100230));
    EXPECT_EQ(ChestPage(), 1);

    DoubleTap(kChest);
    AwaitWindow(UiEnum::Panel_GoldReward);
    DoubleTap("Panel_GoldReward/Btn_Text_1");
    AwaitWindow(UiEnum::Panel_Achievement);
    // The chest costs the 100 experience that the first rank needs, so the bar starts from 0
    // towards the second rank's 200.
    AwaitBar("0/200");
    EXPECT_EQ(ChestPage(), 0);
    EXPECT_EQ(Gold(), 300 + 500);
    EXPECT_EQ(Props(kFreeze), 1);

    Press("Panel_Achievement/Btn_Close");
    Settle();
    EXPECT_FALSE(IsRed(kButton, "ShowHiont"));
    QuitAndStart();
    EXPECT_EQ(Gold(), 300 + 500);
    EXPECT_EQ(Props(kFreeze), 1);
    EXPECT_EQ(Player().GetAchievementLevel(), 1002);
    EXPECT_EQ(Player().GetAchievementEXP(), 0);
}

TEST_F(Achievements, TheLastRanksChestSpendsItsExperienceEachTimeItIsOpened) {
    // The value under a key is itself JSON kept as a string, hence the escaped quotes inside the
    // raw literal.
    StartFromSave(R"({"410": "{\"ID\": 1002, \"EXP\": 450}"})");
    Open();
    // There is no rank after this one, so the level stays and each opening takes 200: 450 - 200 =
    // 250, then 250 - 200 = 50.
    for (const char* left : {"250/200", "50/200"}) {
        SCOPED_TRACE(left);
        ASSERT_EQ(ChestPage(), 1);
        Press(kChest);
        Press("Panel_GoldReward/Btn_AdGetReward");
        WatchAdvert();
        AwaitWindow(UiEnum::Panel_Achievement);
        AwaitBar(left);
    }
    EXPECT_EQ(ChestPage(), 0);
    // Two openings, each doubled by its advert, of a chest with two slows and five awards: 2 x 2 x
    // 2 = 8 and 2 x 2 x 5 = 20.
    EXPECT_EQ(Props(kSlow), 2 * 2 * 2);
    EXPECT_EQ(Props(kAward), 2 * 2 * 5);

    // With 50 of 200 the chest still opens its window, but the claim button must be out of reach.
    Press(kChest);
    AwaitWindow(UiEnum::Panel_GoldReward);
    EXPECT_FALSE(Game.CanTap("Panel_GoldReward/Btn_Text_1"));
    Press("Panel_GoldReward/Btn_Close");
    AwaitWindow(UiEnum::Panel_Achievement);
    QuitAndStart();
    EXPECT_EQ(Props(kSlow), 8);
    EXPECT_EQ(Player().GetAchievementLevel(), 1002);
    EXPECT_EQ(Player().GetAchievementEXP(), 50);
}

TEST_F(Achievements, AGoalIsCollectedOnceAndStaysCollectedAfterARestart) {
    constexpr int kGoal = 10101;
    // State 1 marks the goal as finished but not collected, so the first call pays its 60
    // experience and the second is turned down.
    StartFromSave(R"({"409": "{\"10101\": {\"GetSate\": 1, \"Value\": 1000}}"})");
    EXPECT_TRUE(AchievementServices::Instance().GetAchievementItemAward(kGoal));
    EXPECT_FALSE(AchievementServices::Instance().GetAchievementItemAward(kGoal));
    EXPECT_EQ(Player().GetAchievementEXP(), 60);

    QuitAndStart();
    EXPECT_EQ(Player().GetAchievementItemSate(kGoal), LocalAchievementItem::kCollected);
    EXPECT_FALSE(AchievementServices::Instance().GetAchievementItemAward(kGoal));
    EXPECT_EQ(Player().GetAchievementEXP(), 60);
}

TEST_F(Achievements, HintAtAFinishedGoalFurtherDownAChain) {
    // The first goal of this chain is already collected and the next one is finished, so the hint
    // has to look beyond the chain's start.
    StartFromSave(
        R"({"409": "{\"10101\": {\"GetSate\": 2, \"Value\": 1000}, \"10102\": {\"GetSate\": 1, \"Value\": 5000}}"})");
    Open();
    Press(kDays + "/Btn_GetItem");
    AwaitBar("50/100");
    Press("Panel_Achievement/Btn_Close");
    Settle();
    // The day's goal is collected and 50 does not fill the rank, so what keeps the hint lit is the
    // finished goal in the other chain.
    EXPECT_TRUE(IsRed(kButton, "ShowHiont"));

    Open();
    EXPECT_EQ(StateOf(kGoldGoals), 1);
    Press(kGoldGoals + "/Btn_GetItem");
    // The second goal adds 70 to the 50 already there. The chest then takes 100 of the 120 and
    // carries 20 over to the next rank.
    AwaitBar("120/100");
    Press(kChest);
    Press("Panel_GoldReward/Btn_Text_1");
    AwaitWindow(UiEnum::Panel_Achievement);
    AwaitBar("20/200");
    Press("Panel_Achievement/Btn_Close");
    Settle();
    // Nothing is left to collect and 20 of 200 opens no chest, so the hint goes out.
    EXPECT_FALSE(IsRed(kButton, "ShowHiont"));
}

}  // namespace
