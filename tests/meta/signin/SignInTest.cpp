/*
 * Plays eight sign-in days through the calendar and checks the marked day, its amount, the payment
 * and the result after a restart. Each round begins where the saved state of the last one ended,
 * so the gold total runs on.
 */
#include "meta/MainScreenTest.h"

namespace {

const std::string kCalendarButton = "Panel_Main/ListLeftUpBtns/1";

using SignIn = MainScreenTest;

// The list counts from zero and holds six days; the seventh has a button of its own.
std::string Day(int day) {
    return day == 7 ? "Panel_SignIn/Btn_LastSignin" : fmt::format("Panel_SignIn/List_Signins/{}", day - 1);
}

TEST_F(SignIn, PaysEachOfEightDaysOnceAndWaitsForAMissedOne) {
    constexpr int kDoubledDay = 7, kFreeze = 100;
    int gold = 300;
    Start();
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        const int weekday = (day - 1) % 7 + 1;
        EXPECT_TRUE(IsRed(kCalendarButton, "ShowHiont"));
        Press(kCalendarButton);
        if (weekday < 7) Press(Day(weekday + 1));
        EXPECT_FALSE(IsOpen(UiEnum::Panel_GoldReward));
        for (int other = 1; other <= 7; ++other) EXPECT_EQ(IsRed(Day(other), "State"), other == weekday);
        // The amount follows the day and not the weekday: day 8 marks the first cell again but
        // shows 80.
        EXPECT_EQ(TextOf(Day(weekday) + (weekday == 7 ? "/Btn_Item1" : "/Btn_Item")), std::to_string(10 * day));

        DoubleTap(Day(weekday));
        DoubleTap(day == kDoubledDay ? "Panel_GoldReward/Btn_AdGetReward" : "Panel_GoldReward/Btn_Text_1");
        if (day == kDoubledDay) WatchAdvert();
        Settle();
        gold += 10 * day * (day == kDoubledDay ? 2 : 1);
        EXPECT_FALSE(IsRed(kCalendarButton, "ShowHiont"));

        Press(kCalendarButton);
        AwaitWindow(UiEnum::Panel_SignIn);
        EXPECT_FALSE(Game.CanTap(Day(weekday)));
        if (weekday < 7) Press(Day(weekday + 1));
        EXPECT_FALSE(IsOpen(UiEnum::Panel_GoldReward));

        // Four days pass after day 3, and the next round must still offer day 4.
        QuitAndStart(day == 3 ? 4 : 1);
        ASSERT_EQ(Gold(), gold);
    }
    EXPECT_EQ(Game.State().props.ValueOr(kFreeze, 0), 4);
}

}  // namespace
