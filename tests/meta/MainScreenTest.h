#pragma once

#include "data/PlayerDataServices.h"
#include "engine/widgets/Container.h"
#include "framework/text/StringHelper.h"
#include "harness/PlayTest.h"
#include "playtest/Screen.h"

/// A game on the small rules, in which a new player has 300 gold and the first level pays 100.
class MainScreenTest : public PlayTest {
protected:
    MainScreenTest() {
        Content.UseSmallRules();
        Host.Options.FramesPerSecond = 30;
    }

    static int Gold() { return Player().Gold.Value(); }
    static bool IsRed(const std::string& button, const std::string& controller) {
        return playtest::FindWidget(button)->As<engine::Container>().GetController(controller).Page() == 1;
    }

    /// Taps a control as soon as it is within reach, and the same spot again straight after.
    void DoubleTap(const std::string& path) {
        Await(path.c_str(), [&] { return Game.CanTap(path) && playtest::IsAtRest(*playtest::FindWidget(path)); });
        const engine::Vec2 spot = playtest::ScreenBounds(*playtest::FindWidget(path)).Centre();
        for (int tap = 0; tap < 2; ++tap) {
            Game.Down(spot);
            Game.Up();
        }
    }

    /// Lets coins fly and the counter count; then the bare main screen must show the gold owned and take touches.
    void Settle() {
        constexpr double kLongestShow = 2.2;
        Game.Wait(kLongestShow);
        EXPECT_EQ(Game.State().windows, std::vector{UiEnum::Panel_Main});
        EXPECT_EQ(TextOf("Panel_Main/Btn_Gold"), Pellory::StringHelper::SetNumToKMB(Gold()));
        EXPECT_TRUE(Game.CanTap("Panel_Main/Btn_Start"));
    }

    /// One advert, for twice the level's gold.
    void TakeGoldOffer() {
        Press("Panel_Main/Btn_Gold");
        Press("Panel_GoldReward/Btn_AdGetReward");
        WatchAdvert();
    }
};
