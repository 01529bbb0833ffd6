/*
 * Checks that what waits for the main screen takes its turn instead of piling up. One test arms
 * two rewards behind an open window and closes the windows one by one; another arms a reward
 * during a tutorial. The last adds its own actions and calls OnBackMain by hand to check order and
 * use counts.
 */
#include <gmock/gmock.h>

#include "game/GameCheats.h"
#include "meta/MainScreenTest.h"
#include "meta/queue/BackMainServices.h"
#include "meta/rewards/GoldServices.h"
#include "ui/UIServices.h"

using namespace testing;
using enum BackMainPriorityType;

namespace {

using WaitingThings = MainScreenTest;

BackMainServices& Queue() {
    return BackMainServices::Instance();
}

TEST_F(WaitingThings, ShowOneAtATimeAndThenTheButtonsComeBack) {
    Start();
    GoldServices::Instance().SetAutoGold();
    StartBattle();
    GameCheats::DOWin(false);
    Press("Panel_Victor/Btn_BackMain");
    AwaitWindow(UiEnum::Panel_Main);
    Press("Panel_Main/ListLeftUpBtns/1");
    Queue().ChangeDoState(OpenSuperReward, true);
    GoldServices::Instance().GetAutoGold();
    Game.Wait(1);
    EXPECT_THAT(Game.State().windows, ElementsAre(UiEnum::Panel_Main, UiEnum::Panel_SignIn));

    Press("Panel_SignIn/Btn_Close");
    AwaitWindow(UiEnum::Panel_GoldReward);
    EXPECT_EQ(TextOf("Panel_GoldReward/Text_Title"), "Daily gold");
    EXPECT_THAT(Game.State().windows, ElementsAre(UiEnum::Panel_Main, UiEnum::Panel_GoldReward));

    Press("Panel_GoldReward/Btn_OK");
    Game.Wait(3);
    // Both rewards use the same panel, so only the title tells that the second has replaced the
    // first.
    EXPECT_EQ(TextOf("Panel_GoldReward/Text_Title"), "Super reward");
    EXPECT_THAT(Game.State().windows, ElementsAre(UiEnum::Panel_Main, UiEnum::Panel_GoldReward));

    Press("Panel_GoldReward/Btn_Close");
    Settle();
    EXPECT_EQ(Gold(), 300 + 2 * 500);
}

using WaitingGift = PlayTest;

TEST_F(WaitingGift, StaysArmedButUnopenedWhileATutorialRuns) {
    PlaysTutorials = true;
    Start();
    // Without a running tutorial the rest would prove nothing, so the test stops here if there is
    // none.
    ASSERT_EQ(Game.State().tutorial, GuideType::FirstGame);
    GoldServices::Instance().SetAutoGold();
    GoldServices::Instance().GetAutoGold();
    Game.Wait(2);
    EXPECT_FALSE(IsOpen(UiEnum::Panel_GoldReward));
    EXPECT_TRUE(Queue().GetDoState(ShowAutoGold));
}

TEST_F(WaitingThings, TakeTheirTurnsByPriorityUntilTheirUsesAreSpent) {
    Start();
    std::string turns;
    const auto add = [&turns](BackMainPriorityType priority, char name, bool autoNext, int uses) {
        const auto act = [&turns, name] { return turns += name, true; };
        Queue().AddDo(priority, act, autoNext, uses, /*doState=*/true, /*inGuidEnd=*/false);
    };
    // Added in the reverse of the expected order, so the turns cannot simply follow the order of
    // adding.
    add(CheckIDFA, 'c', false, ReturnQueue::kUnlimitedUses);
    add(Guide, 'b', false, 2);
    add(IDFA, 'a', true, 1);

    Queue().OnBackMain();
    // The single use of a and both uses of b are spent before c has had a turn.
    EXPECT_EQ(turns, "abb");
    EXPECT_FALSE(Queue().GetDoState(Guide));
    EXPECT_TRUE(Queue().GetDoState(CheckIDFA));
    for (int pass = 0; pass < 12; ++pass) Queue().OnBackMain();
    EXPECT_EQ(turns, "abb" + std::string(12, 'c'));

    Queue().ChangeDoState(N, true);
    EXPECT_FALSE(Queue().GetDoState(N));
}

}  // namespace
