/*
 * Buys from the shop through the sandbox payment dialog and checks gold, ownership flags, labels
 * and toasts. Enter starts the game anew without quitting, so a second Enter within a test also
 * checks what survives a kill. The sandbox.consume setting decides how a paid order is answered:
 * once, twice or not at all. While a payment is being asked for the app is paused, and the tests
 * use that to tell whether a dialog is up.
 */
#include "meta/MainScreenTest.h"
#include "meta/shop/UIShopController.h"
#include "ui/text/LanguageHelper.h"

using namespace testing;
using Pellory::Localised;

namespace {

constexpr int kOwnedText = 100081, kBoughtText = 100082, kNotBoughtText = 100083, kOnItsWayText = 100085;
constexpr int kStartGold = 300, kDailyGold = 500;

// Index 0 is the pack without gold, 1 the one with daily gold and 2 the bundle of both.
std::string Pack(int index) {
    return fmt::format("Panel_Shop/Btn_{}", index);
}

std::string GoldPack(int index) {
    return fmt::format("Panel_Shop/List_StoreGolds/{}", index);
}

/// The Nth gold pack is worth N times 500 gold.
class Shop : public MainScreenTest {
protected:
    Shop() {
        // The first three rows are the one-time packs, the other five the gold packs. Reward
        // counts hundreds of gold there: 5 is worth 500 and 25 is worth 2500.
        Content.SetTable("PayConfig", R"(
            Id,    Reward, ExpendNumber, PayID
            10001, 0,      18|18,        quiet.10001
            10002, 0,      2.5|2.5,      daily.10002
            10003, 0,      30|30,        both.10003
            10004, 5,      0.99|0.99,    gold.10004
            10005, 10,     2|2,          gold.10005
            10006, 15,     3|3,          gold.10006
            10007, 20,     4|4,          gold.10007
            10008, 25,     5|5,          gold.10008)");
    }

    void Enter() {
        Start();
        Press("Panel_Main/Btn_Shop");
        AwaitWindow(UiEnum::Panel_Shop);
    }

    void Answer(const std::string& button) {
        Press("Sandbox/" + button);
        Game.Wait(0.5);
        // The answered dialog must be gone by now. A pause that remains means that another has
        // opened.
        EXPECT_FALSE(engine::App().IsPaused()) << "a second payment is being asked for";
    }

    void Buy(const std::string& product) {
        Press(product);
        Answer("Btn_Pay");
    }

    // One entry for each one-time pack, in the order of their buttons, with 1 for a bought one.
    static std::vector<int> Flags() { return Player().ShowADState.Value(); }
};

TEST_F(Shop, PaysDoubleForTheFirstPurchaseOfEachGoldPackAndKeepsItThroughAKill) {
    Enter();
    EXPECT_THAT(TextOf(GoldPack(0) + "/Text_Price"), AnyOf("$0.99", "￥0.99"));
    int gold = kStartGold;
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        const int worth = 500 * (index + 1);
        // The first purchase of a pack pays double and the second its plain worth: 1000 and then
        // 500 for the first pack. The label and the red mark must announce this before each
        // purchase.
        for (const int amount : {2 * worth, worth}) {
            EXPECT_EQ(IsRed(GoldPack(index), "Double"), amount > worth);
            EXPECT_EQ(TextOf(GoldPack(index)), Pellory::StringHelper::SetNumToKMB(amount));
            Buy(GoldPack(index));
            // The assignment inside the check carries the running total on to the next purchase.
            EXPECT_EQ(Gold(), gold += amount);
        }
    }
    Press("Panel_Shop/Btn_Close");
    Settle();

    Enter();
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(IsRed(GoldPack(4), "Double"));
}

// What buying one pack leaves behind. Gold is counted on top of the starting gold, and FreeAdverts
// is the final count, not an increase.
struct Grant {
    int Pack;
    std::vector<int> Flags;
    int Gold;
    int FreeAdverts;
};

class OneTimePack : public Shop, public WithParamInterface<Grant> {};

TEST_P(OneTimePack, IsSoldOnceAndKeptThroughAKill) {
    const Grant& grant = GetParam();
    const auto expectGranted = [&] {
        EXPECT_EQ(Flags(), grant.Flags);
        EXPECT_EQ(Gold(), kStartGold + grant.Gold);
        EXPECT_EQ(Player().FreeShowAdCount.Value(), grant.FreeAdverts);
        for (int pack = 0; pack < 3; ++pack) {
            EXPECT_EQ(TextOf(Pack(pack) + "/Text_Price") == Localised(kOwnedText), grant.Flags[pack] == 1) << pack;
        }
    };
    Enter();
    // A value unlike the 10 that a purchase sets, so a pack that leaves the count alone shows as
    // 2.
    Player().FreeShowAdCount.SetValue(2);
    Buy(Pack(grant.Pack));
    EXPECT_TRUE(Shows(kBoughtText));
    expectGranted();

    Enter();
    // Pressing an owned pack after the kill must not ask for a payment, and nothing may be granted
    // again.
    Press(Pack(grant.Pack));
    Game.Wait(0.5);
    EXPECT_FALSE(engine::App().IsPaused());
    expectGranted();
}

INSTANTIATE_TEST_SUITE_P(Shop, OneTimePack,
                         Values(Grant{0, {1, 0, 0}, 0, 10}, Grant{1, {0, 1, 0}, kDailyGold, 2},
                                Grant{2, {1, 1, 1}, kDailyGold, 10}),
                         [](const auto& test) { return fmt::format("Pack{}", test.param.Pack); });

TEST_F(Shop, SellsTheBundleUntilBothOfItsPacksAreOwned) {
    const auto bundleOwned = [] { return TextOf(Pack(2) + "/Text_Price") == Localised(kOwnedText); };
    Enter();
    Buy(Pack(1));
    EXPECT_FALSE(bundleOwned());
    // The bundle still asks for a payment while one of its packs is missing; cancelling keeps it
    // unbought.
    Press(Pack(2));
    Answer("Btn_Cancel");

    Buy(Pack(0));
    EXPECT_TRUE(bundleOwned());
    Press(Pack(2));
    Game.Wait(0.5);
    EXPECT_FALSE(engine::App().IsPaused()) << "the bundle asks for a payment";
    // The bundle's own flag stays 0. It counts as owned because both of its packs are.
    EXPECT_THAT(Flags(), ElementsAre(1, 1, 0));

    Press("Panel_Shop/Btn_Close");
    Settle();
    Enter();
    EXPECT_TRUE(bundleOwned());
}

TEST_F(Shop, GrantsNothingForACancelledPayment) {
    Enter();
    for (const std::string& product : {GoldPack(0), Pack(2)}) {
        Press(product);
        Answer("Btn_Cancel");
        // Only the one-time pack answers a cancelled payment with the toast; the gold pack stays
        // quiet.
        EXPECT_EQ(Shows(kNotBoughtText), product == Pack(2));
    }
    Enter();
    EXPECT_EQ(Gold(), kStartGold);
    EXPECT_THAT(Flags(), Each(0));
    EXPECT_TRUE(IsRed(GoldPack(0), "Double"));
}

TEST_F(Shop, NeitherPaysNorCancelsOnADoubleTapAndGrantsARepeatedAnswerOnce) {
    Settings.Set("sandbox.consume", "twice");
    Enter();
    // The bundle is on sale only while one of its packs is not owned.
    for (const std::string& product :
         {Pack(0), Pack(2), GoldPack(0), GoldPack(1), GoldPack(2), GoldPack(3), GoldPack(4)}) {
        SCOPED_TRACE(product);
        Await("the toast to go", [&] { return Game.CanTap(product); });
        // Taps a fixed spot instead of the widget, because the second tap comes when the payment
        // dialog may already cover the shop. It must not hit a button of that dialog.
        const engine::Vec2 spot = playtest::ScreenBounds(*playtest::FindWidget(product + "/Text_Price")).Centre();
        for (int tap = 0; tap < 2; ++tap) {
            Game.Down(spot);
            Game.Up();
            Game.Wait(0.15);
        }
        Game.Wait(0.5);
        // Still paused, so the second tap has neither paid nor cancelled and the dialog is there
        // to be answered.
        ASSERT_TRUE(engine::App().IsPaused());
        Answer("Btn_Pay");
    }
    // The five gold packs are worth 7500 together and 15000 doubled. Each answer arrives twice, so
    // a repeated grant would show as more.
    EXPECT_EQ(Gold(), kStartGold + kDailyGold + 15000);
}

TEST_F(Shop, DeliversAtTheNextStartAndOnlyThenWhatWasPaidBeforeAKill) {
    // The payment goes through but no answer follows, so nothing is granted in this run.
    Settings.Set("sandbox.consume", "silent");
    Enter();
    Buy(GoldPack(2));
    Buy(Pack(1));
    EXPECT_EQ(Gold(), kStartGold);

    Settings.Set("sandbox.consume", "ok");
    // The first start delivers both orders, 2 * 1500 and the daily 500. The second must not
    // deliver them again.
    for (int run = 0; run < 2; ++run) {
        Start();
        Settle();
        EXPECT_EQ(Gold(), kStartGold + 3000 + kDailyGold);
        EXPECT_THAT(Flags(), ElementsAre(0, 1, 0));
    }
}

TEST_F(Shop, SellsNoSecondOfAProductWhoseOrderWaitsAndShowsWhatThatOrderGrants) {
    const auto expectOnSale = [](bool isDoubled) {
        EXPECT_EQ(TextOf(GoldPack(1)), Pellory::StringHelper::SetNumToKMB(isDoubled ? 2000 : 1000));
        EXPECT_EQ(IsRed(GoldPack(1), "Double"), isDoubled);
    };
    Settings.Set("sandbox.consume", "silent");
    Enter();
    Buy(Pack(0));
    Buy(GoldPack(1));
    // The first round stays in the session that paid, the second follows a kill: the waiting order
    // must block a new payment in both.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        if (run > 0) Enter();
        for (const std::string& product : {Pack(0), GoldPack(1)}) {
            // A toast left from the press before would satisfy the check below, so it has to go
            // first.
            Await("the toast to go", [] { return !Shows(kOnItsWayText); });
            Press(product);
            Game.Wait(0.5);
            EXPECT_FALSE(engine::App().IsPaused()) << product << " asks for a second payment";
            EXPECT_TRUE(Shows(kOnItsWayText)) << product;
        }
        // The double has not been used up while its order waits, since that order will pay 2000.
        expectOnSale(true);
    }

    Settings.Set("sandbox.consume", "ok");
    // This start delivers the waiting orders. From here on the pack sells at its plain 1000.
    Enter();
    EXPECT_EQ(Gold(), kStartGold + 2000);
    EXPECT_THAT(Flags(), ElementsAre(1, 0, 0));
    expectOnSale(false);
}

TEST_F(Shop, DeliversNothingForAnUnknownProduct) {
    Start();
    // Neither number is in the pay table. Each must be refused with a logged error and without
    // gold.
    for (const int productId : {0, 12345}) UIShopController::ReBuy(productId);
    EXPECT_THAT(TakeErrors(), ElementsAre("恢复购买ID错误0", "恢复购买ID错误12345"));
    EXPECT_EQ(Gold(), kStartGold);
}

TEST_F(Shop, ExplainsAPackWithoutSellingIt) {
    Enter();
    Press("Panel_Shop/Btn_Help_2");
    AwaitWindow(UiEnum::Panel_WinMeg);
    // The bundle's help joins the texts of its two packs with a plus sign, the second filled in
    // with its 500 gold.
    EXPECT_EQ(TextOf("Panel_WinMeg/TextContent"), Localised(100077) + "\n+\n" + Localised(100078, "500"));
    Press("Panel_WinMeg/Btn_OK");
    Press("Panel_Shop/Btn_Close");
    Settle();
}

}  // namespace
