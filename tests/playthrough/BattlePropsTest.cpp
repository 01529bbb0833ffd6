/*
 * Uses each kind of prop in a real battle and measures what it does to soldier counts or gold.
 * Use() grants a prop by the cheat and picks it through the HUD; the tests then compare GrowthOf()
 * while the prop lasts with the growth after it has run out. The later tests deal with the list
 * and the window themselves: props won by an advert, scrolling, refused presses and a moving
 * camera. Towers grow by about one soldier a second here, which is the base of the expected
 * numbers.
 */
#include "battle/camera/CameraController.h"
#include "game/GameCheats.h"
#include "playthrough/BattlePlay.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// The values are the props' ids and run on from 100 to 107, so the order matters.
enum Prop { kFreeze = 100, kSlow, kAward, kShield, kHaste, kMight, kAttack, kDefence };

/// By the small rules a timed prop lasts five seconds.
class PropInBattle : public BattlePlay {
protected:
    /// Picks the only prop that the player owns from the HUD, and uses it.
    void Use(Prop prop) {
        // The cheat gives ten, hence the 9 that is left after one use.
        GameCheats::AddProp(prop);
        Press("Panel_Battle/ListProp/0");
        Press("Panel_PropMeg/Btn_Use");
        EXPECT_EQ(TextOf("Panel_Battle/ListProp/0"), "9");
        // The window holds the battle paused. Measuring before the pause is over would shift the
        // seconds that a test counts.
        Await("the battle", [&] { return Game.State().pause.empty(); });
    }
    /// Home sends to a foe who does not grow, until the first soldiers have arrived.
    void Besiege() {
        // The foe's tower goes to side Zero, so its count falls by the hits alone, and tower 4
        // goes to Two so that the opponent still holds one.
        Arrange(R"({"Towers": {"2": {"Side": "Zero", "Count": 50}, "4": {"Side": "Two"}}})");
        Fight();
        Game.Link(kHome, kFoe);
        Game.Wait(4.5);
    }
};

TEST_F(PropInBattle, FreezeStopsTheOpponent) {
    Fight();
    Use(kFreeze);
    EXPECT_EQ(GrowthOf(kFoe, 4.9), 0);
    // A tenth of a second of the freeze is left, then one soldier a second comes: about 4 in 4
    // seconds.
    EXPECT_NEAR(GrowthOf(kFoe, 4), 4, 1);
}

TEST_F(PropInBattle, SlownessHalvesTheOpponentsPace) {
    // No tower is ever slower than its longest interval, so this one has to start faster than that.
    Content.PatchTuning("GameContentValueConfig", R"({"ActivityTimeConfig": {"Normal": [1, 0.5, 1]}})");
    Fight();
    Use(kSlow);
    // Five seconds at the longest interval of 1 give 5 soldiers; after that the interval of 0.5
    // gives 10.
    EXPECT_NEAR(GrowthOf(kFoe, 5), 5, 1);
    EXPECT_NEAR(GrowthOf(kFoe, 5), 10, 1);
}

TEST_F(PropInBattle, HasteDoublesThePlayersPace) {
    Fight();
    Use(kHaste);
    EXPECT_NEAR(GrowthOf(kHome, 5), 10, 1);
    EXPECT_NEAR(GrowthOf(kHome, 5), 5, 1);
}

TEST_F(PropInBattle, TheAwardDoublesTheGoldOfOneBattleInPlaceOfTheAdvert) {
    Fight();
    const int gold = Gold();
    Use(kAward);
    Decide(true);
    EXPECT_FALSE(Game.CanTap("Panel_Victor/Btn_GetAdReward"));
    Press("Panel_Victor/Btn_PropGet");
    AwaitMainScreen();
    // The first level pays 100, doubled to 200.
    EXPECT_EQ(Gold(), gold + 200);

    QuitAndStart();
    EXPECT_EQ(Game.State().props.at(kAward), 9);
    StartBattle();
    Decide(true);
    Press("Panel_Victor/Btn_Back");
    // The second level pays its plain 200, because the award covered one battle and no new one was
    // used.
    EXPECT_EQ(Gold(), gold + 200 + 200);
}

TEST_F(PropInBattle, TheAwardsWinIsBookedByAPauseWhileItsWindowWaitsAndPaidOnce) {
    Fight();
    const int gold = Gold();
    Use(kAward);
    Decide(true);
    App().SetPaused(PauseReason::Background, true);
    Start();
    EXPECT_EQ(Gold(), gold + 2 * 100);
    EXPECT_EQ(Game.State().level, 10002);

    StartBattle();
    // Use() would first grant more props by the cheat. This battle has to draw on those that were
    // saved before the restart.
    Press("Panel_Battle/ListProp/0");
    Press("Panel_PropMeg/Btn_Use");
    Await("the battle", [&] { return Game.State().pause.empty(); });
    Decide(true);
    App().SetPaused(PauseReason::Background, true);
    // The pause books the win while the window is still open, so the button pressed next must not
    // pay again. The sum is 200 for the first level and 400 for the second.
    App().SetPaused(PauseReason::Background, false);
    Press("Panel_Victor/Btn_PropGet");
    AwaitMainScreen();
    QuitAndStart();
    EXPECT_EQ(Gold(), gold + 2 * 100 + 2 * 200);
    EXPECT_EQ(Game.State().level, 10003);
}

TEST_F(PropInBattle, TheShieldKeepsAttackersOut) {
    Arrange(R"({"Towers": {"1": {"Count": 30}},
                "Sides": {"Two": {"AILevel": 1, "Moves": [{"From": 2, "To": 1, "Wait": 1000}]}}})");
    Fight();
    // A tower that sends nobody grows by itself, which would cover up the losses. Sending to the
    // flank holds the count still between hits.
    Game.Link(kHome, kFlank);
    Await("the first loss", [&] { return Tower(kHome).count < 30; });
    Use(kShield);
    EXPECT_EQ(GrowthOf(kHome, 4.9), 0);
    EXPECT_NEAR(GrowthOf(kHome, 4), -4, 1);
}

TEST_F(PropInBattle, MightDoublesTheBlowsOfThoseWhoSetOut) {
    Besiege();
    Use(kMight);
    // Strength is given to soldiers as they set out, so the effect reaches the foe one walk later.
    // From the third second on the hits count double, 10 in 5 seconds, and the next five seconds
    // are back to 5.
    Game.Wait(3);
    EXPECT_NEAR(GrowthOf(kFoe, 5), -10, 2);
    EXPECT_NEAR(GrowthOf(kFoe, 5), -5, 1);
}

TEST_F(PropInBattle, AnAttackTowerHitsTwiceAsHardUntilTheBattleIsOver) {
    Besiege();
    Use(kAttack);
    EXPECT_EQ(Tower(kHome).gain, TowerGainType::Attack);
    Game.Wait(3);
    EXPECT_NEAR(GrowthOf(kFoe, 5), -10, 2);

    Press("Panel_Battle/Btn_Pause");
    Press("Panel_Pause/Btn_Reset");
    EXPECT_EQ(Tower(kHome).gain, TowerGainType::Normal);
}

TEST_F(PropInBattle, ADefenceTowerHelpsTwiceAsMuch) {
    Fight();
    Use(kDefence);
    EXPECT_EQ(Tower(kHome).gain, TowerGainType::Defence);
    Game.Link(kHome, kFlank);
    Await("a capture", [&] { return Tower(kFlank).group == GroupType::One; });
    // In 10 seconds the captured tower grows by 10 of its own, and 10 helpers from home count
    // twice, which makes 20.
    EXPECT_NEAR(GrowthOf(kFlank, 10), 10 + 20, 3);
}

TEST_F(PropInBattle, OneWonByAnAdvertIsShownUntilItIsClosedAndLeavesTheListWhenUsed) {
    const Vec2 background{20, 400};
    Fight();
    Press("Panel_Battle/Btn_ADProp");
    SkipAdvert();
    EXPECT_THAT(Game.State().props, IsEmpty());

    Press("Panel_Battle/Btn_ADProp");
    WatchAdvert();
    AwaitWindow(UiEnum::Panel_PropMeg);
    // A drag that ends where it began is a tap beside the window. After an advert the window has
    // to survive it, so that Btn_Close can still be pressed; opened from the list, the window
    // closes by the same tap.
    Game.Drag(background, background);
    Press("Panel_PropMeg/Btn_Close");

    Press("Panel_Battle/ListProp/0");
    AwaitWindow(UiEnum::Panel_PropMeg);
    Game.Drag(background, background);
    EXPECT_THAT(Game.State().pause, IsEmpty());

    Press("Panel_Battle/ListProp/0");
    Press("Panel_PropMeg/Btn_Use");
    EXPECT_EQ(TextOf("Panel_Battle/ListProp/0"), "");
}

TEST_F(PropInBattle, AllEightAreWithinReachAndNoneLiesUnderTheAdvertButton) {
    Fight();
    GameCheats::AddProp(0);
    Await("the props", [] { return playtest::FindWidget("Panel_Battle/ListProp/7") != nullptr; });
    const Rect list = playtest::ScreenBounds(*playtest::FindWidget("Panel_Battle/ListProp"));
    const Rect advert = playtest::ScreenBounds(*playtest::FindWidget("Panel_Battle/Btn_ADProp"));
    EXPECT_TRUE(list.Overlap(advert).IsEmpty());
    for (int item = 0; item < 8; ++item) {
        const std::string prop = "Panel_Battle/ListProp/" + std::to_string(item);
        // The items are tried in order and the list is not scrolled back, so turning the wheel one
        // way is enough. Eight notches for an item is the limit that ends the loop if it stays out
        // of reach.
        for (int notch = 0; notch < 8 && !Game.CanTap(prop); ++notch) {
            Game.Wheel(list.Centre(), -1);
            Game.Wait(0.5);  // The list glides to a stop.
        }
        EXPECT_TRUE(Game.CanTap(prop)) << prop;
    }
    Game.Tap("Panel_Battle/ListProp/7");
    AwaitWindow(UiEnum::Panel_PropMeg);
}

TEST_F(PropInBattle, OneOutOfViewIsRefusedAtOnceByAPress) {
    Fight();
    GameCheats::AddProp(0);
    Await("the props", [] { return playtest::FindWidget("Panel_Battle/ListProp/7") != nullptr; });
    for (const auto& [item, why] :
         {std::pair("5", "scrolled out of the view of Panel_Battle/ListProp"), std::pair("7", "off the screen")}) {
        const int frame = Game.State().frame;
        EXPECT_THAT([&] { Press(fmt::format("Panel_Battle/ListProp/{}", item)); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(why)));
        // Few frames may pass, which shows that the press gave up without waiting for the item to
        // come into view.
        EXPECT_LT(Game.State().frame - frame, 5) << item;
    }
}

TEST_F(PropInBattle, IsNotUsedWhileTheCameraMoves) {
    Fight(10003);
    GameCheats::AddProp(kFreeze);
    Press("Panel_Battle/Btn_Cemera");
    Press("Panel_Battle/ListProp/0");
    Press("Panel_PropMeg/Btn_Use");
    // Were the camera already at rest, the checks below would prove nothing. The prop must stay
    // unspent and the window open.
    ASSERT_TRUE(CameraController::Instance().OnChange);
    EXPECT_EQ(Game.State().props.at(kFreeze), 10);
    EXPECT_TRUE(Game.CanTap("Panel_PropMeg/Btn_Use"));
}

}  // namespace
