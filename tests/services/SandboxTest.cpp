/*
 * Drives the SDK helper against the sandbox publisher, which stands in for the real one and shows
 * sheets that the tests tap. Connect sets one sandbox fault, begins a new run and initialises the
 * SDK; calling it again in the same test acts as a kill and restart on the same data. Results
 * collects what the callbacks hear and Shop.Delivered what was granted, and both outlive a restart
 * because they belong to the fixture. Adverts, purchases, the shipped tables and the SDK test
 * scene are each tried this way.
 */
#include "config/tables/PayConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "host/TempFolder.h"
#include "host/sandbox/OrderBook.h"
#include "host/sandbox/SandboxPublisher.h"
#include "playtest/Driver.h"
#include "services/ServicesTest.h"
#include "services/device/SDKConfig.h"
#include "services/testscene/test.h"
#include "ui/UIServices.h"

using namespace engine;
using namespace testing;

namespace {

/// The services against the sandbox, with real touches on its sheets.
class Sandbox : public ServicesTest {
protected:
    // Takes one setting as "key=value". Settings outlast a run, so the default also puts
    // sandbox.consume back to ok after a test has silenced it. The sandbox has to exist before
    // Init, or nobody would answer the SDK's first calls.
    void Connect(const std::string& fault = "sandbox.consume=ok") {
        Settings.Assign(fault);
        Launch();
        Shared<host::SandboxPublisher>();
        Sdk().Init();
        Host.Step(5);
    }

    void ShowAd(const char* scene = AdScenes::kGetItem) { Sdk().ShowAd(scene, Callback()); }
    // Pays for item 10004 and taps the named button on the payment sheet. The callback delivers
    // the goods only when paid, so a purchase whose answer never arrives leaves both Results and
    // Shop.Delivered unchanged.
    void Buy(const char* button) {
        Sdk().Pay("10004", [this](bool isPaid) {
            Results.push_back(isPaid);
            if (isPaid) Shop.ReBuy(10004);
        });
        Driver.TapWhenReady(button);
        Host.Step(5);
    }

    static SDKHelper& Sdk() { return SDKHelper::Instance(); }
    static bool IsMasked() { return UIServices::Instance().IsWindowOpen(UiEnum::Panel_LoadingMask); }
    static int AdvertsCounted() { return Player().ADTaskSaveData.Value().CurRate; }
    static int Gold() { return Player().Gold.Value(); }

    playtest::Driver Driver{Host};
};

TEST_F(Sandbox, AWatchedAdvertRewardsOnceAndTheNextIsReady) {
    Connect("sandbox.login=twice");
    ASSERT_TRUE(Sdk().IsHaveAd(AdScenes::kGetItem));
    ShowAd();
    // The advert is still playing after 2.8 seconds and is over by 3.3, so these two runs enclose
    // its end.
    Host.Run(2.8);
    EXPECT_TRUE(App().IsPaused());
    EXPECT_TRUE(IsMasked());
    Host.Run(0.5);
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_FALSE(IsMasked());
    EXPECT_EQ(AdvertsCounted(), 1);
    EXPECT_TRUE(Sdk().IsHaveAd(AdScenes::kGetItem));
}

TEST_F(Sandbox, ClosingAnAdvertEarlyForfeitsTheReward) {
    Connect();
    ShowAd();
    Driver.TapWhenReady("Sandbox/Btn_Close");
    // Four seconds is longer than a whole advert lasts, so a reward that came in spite of the
    // early close would show up here.
    Host.Run(4);
    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_FALSE(IsMasked());
    EXPECT_EQ(AdvertsCounted(), 0);
}

TEST_F(Sandbox, AnAdvertThatNeverComesIsGivenUpAfterFifteenSeconds) {
    const std::pair<const char*, bool> cases[] = {
        {"sandbox.adverts=none", false}, {"sandbox.adverts=vanish", true}, {"sandbox.login=silent", false}};
    for (const auto& [fault, isOffered] : cases) {
        SCOPED_TRACE(fault);
        // Undoes the fault of the case before. Without it, the silent login would run with
        // sandbox.adverts still at vanish.
        Settings.Set("sandbox.adverts", "ok");
        Connect(fault);
        EXPECT_EQ(Sdk().IsHaveAd(AdScenes::kGetItem), isOffered);
        ShowAd();
        // 14.8 and 0.4 seconds add up to 15.2, which puts the fifteen second limit between the two
        // mask checks.
        Host.Run(14.8);
        EXPECT_TRUE(IsMasked());
        Host.Run(0.4);
        EXPECT_FALSE(IsMasked());
        // Giving up does not call the callback at all, not even with false.
        EXPECT_THAT(Results, IsEmpty());
    }
}

TEST_F(Sandbox, AnInterstitialNeedsNoMaskOnceLoadedAndCountsForNothing) {
    Connect();
    // Interstitials are not ready straight after the start; by 5.2 seconds one is loaded, so
    // showing it needs no waiting mask.
    Host.Run(5.2);
    ShowAd(AdScenes::kScreen);
    EXPECT_FALSE(IsMasked());
    Driver.TapWhenReady("Sandbox/Btn_Close");
    Host.Step(5);
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_EQ(AdvertsCounted(), 0);
    EXPECT_TRUE(Sdk().IsHaveAd(AdScenes::kScreen));
}

TEST_F(Sandbox, APackOwnerTakesRewardsFreeWhileTheyLast) {
    // With no adverts on offer, a true from IsHaveAd can only come from the free count. The single
    // free reward is given within the ShowAd call, still counts as a watched advert, and leaves
    // nothing for the last check.
    Connect("sandbox.adverts=none");
    Player().SetADState(PlayerDataServices::NoAdvertsPack, 1);
    Player().FreeShowAdCount.SetValue(1);
    EXPECT_TRUE(Sdk().IsHaveAd(AdScenes::kGetItem));
    ShowAd();
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_FALSE(IsMasked());
    EXPECT_EQ(AdvertsCounted(), 1);
    EXPECT_FALSE(Sdk().IsHaveAd(AdScenes::kGetItem));
}

TEST_F(Sandbox, APurchaseIsGrantedOnceAndSurvivesAKill) {
    // The sandbox reports the consumption twice, yet the gold may rise by kGold only once. It is
    // compared after another Connect, so the grant must also have been saved.
    Connect("sandbox.consume=twice");
    const int gold = Gold();
    Buy("Sandbox/Btn_Cancel");
    Buy("Sandbox/Btn_Pay");
    EXPECT_THAT(Results, ElementsAre(false, true));
    Connect();
    EXPECT_EQ(Gold(), gold + FakeShop::kGold);

    // The sandbox's paid answer for that order, delivered once more.
    const Json paid{{"Orderid", "sandbox-000001"},
                    {"Goodsid", "pack.10004"},
                    {"Goodsinfo", "sandbox-item10004"},
                    {"Orderstatus", 1}};
    Tell("PayResult", Json{{"code", 200}, {"data", paid}}.dump());
    Host.Step(5);
    EXPECT_EQ(Gold(), gold + FakeShop::kGold);
}

TEST(SandboxOrders, AreConsumedOnceAlsoAcrossRuns) {
    const TempFolder data;
    host::OrderBook book(data.Path / "orders.json");
    const std::string paid = book.Pay("bag_of_gold.10005").Orderid;
    EXPECT_EQ(book.Consume(paid).Orderstatus, host::SandboxOrder::kConsumed);
    EXPECT_EQ(book.Consume(paid).Orderstatus, host::SandboxOrder::kCancelled);
    // A second book opened on the same file knows that the order is used up, so the state is read
    // from disk and not from memory. Unknown orders get the same cancelled answer.
    EXPECT_EQ(host::OrderBook(data.Path / "orders.json").Consume(paid).Orderstatus, host::SandboxOrder::kCancelled);
    EXPECT_EQ(book.Consume("nobody's").Orderstatus, host::SandboxOrder::kCancelled);
}

TEST_F(Sandbox, AKillBetweenPayingAndConsumingIsMadeGoodOnceAtTheNextStart) {
    // With consume silent the payment goes through but its consumption is never answered, so the
    // callback stays unheard and nothing is delivered in this run.
    Connect("sandbox.consume=silent");
    const int gold = Gold();
    Buy("Sandbox/Btn_Pay");
    EXPECT_THAT(Results, IsEmpty());
    // The first restart resumes the order and hears of it twice; the second has nothing left to
    // resume. One delivery in total shows that neither grants it again.
    Connect("sandbox.consume=twice");
    Connect();
    EXPECT_THAT(Shop.Delivered, ElementsAre(10004));
    EXPECT_EQ(Gold(), gold + FakeShop::kGold);
}

TEST_F(Sandbox, SellsNoSecondOfAnItemThatIsPaidAndNotConsumedAlsoAfterAKill) {
    Connect("sandbox.consume=silent");
    Buy("Sandbox/Btn_Pay");
    // Pass 0 tries again in the run that paid, pass 1 after a restart. Both are refused with false
    // and without a payment sheet, which would have paused the game.
    for (int run = 0; run < 2; ++run) {
        Sdk().Pay("10004", Callback());
        Host.Step(5);
        EXPECT_FALSE(App().IsPaused()) << "a second payment is being asked for";
        Connect("sandbox.consume=silent");
    }
    EXPECT_THAT(Results, ElementsAre(false, false));
    Connect();
    EXPECT_THAT(Shop.Delivered, ElementsAre(10004));
}

TEST_F(Sandbox, TheShippedRowsHaveAnAdvertForEverySceneSoonAfterTheStart) {
    using namespace AdScenes;
    // Drops the fixture's small tables, so that the rows read below are the shipped ones.
    Content = {};
    Connect();
    for (const char* scene : {kStartGame, kGetItem, kBuyMap, kBuySkin, kUpgrades, kDoubleVictory, kResurgence, kBuyCoin,
                              kVictorTenfoldGold, kAchievementDouble, kSignin}) {
        EXPECT_TRUE(Sdk().IsHaveAd(scene)) << scene;
    }
    Host.Run(5.2);
    EXPECT_TRUE(Sdk().IsHaveAd(kScreen));
}

TEST_F(Sandbox, EachShippedProductIsSoldAndResumedAsItself) {
    // The order matters: the unfinished orders are expected to be delivered in the order in which
    // they were paid.
    const std::vector<int> products{10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008};
    Content = {};
    Connect("sandbox.consume=silent");
    EXPECT_TRUE(GameObject::Create("SDKConfig").AddComponent<SDKConfig>().SdkConfigData.KelvanePur);
    for (const int id : products) {
        EXPECT_THAT(Pellory::Tables().At<Pellory::PayConfig>(id).ExpendNumber, ElementsAre(Gt(0), Gt(0)));
        // No callback is passed, and consume is silent, so the goods can only arrive through the
        // resume after the next Connect.
        Sdk().Pay(std::to_string(id), nullptr);
        Driver.TapWhenReady("Sandbox/Btn_Pay");
        Host.Step(5);
    }
    Connect();
    Host.Run(1);
    EXPECT_EQ(Shop.Delivered, products);
}

TEST_F(Sandbox, TheTestSceneTriesAnOperationWithEachButton) {
    // Starts the run without Connect, because Sdk().Init is not wanted here: the scene's own
    // buttons make the SDK calls.
    Launch();
    Shared<host::SandboxPublisher>();
    test::BuildScene();
    Host.Step(2);
    const test& scene = GameObject::FindInScene("test")->GetComponent<test>();
    ASSERT_EQ(scene.ItemRoot->ChildCount(), 28);
    // Empties the Java log, taps, and checks that nothing was called within the tap itself. The
    // steps that follow run the operation, and its calls are left for the caller to take.
    const auto press = [&](int button) {
        Java.Take();
        scene.ItemRoot->Child(button).Tapped();
        EXPECT_THAT(Java.Take(), IsEmpty()) << "It ran within the click";
        Host.Step(3);
    };

    press(10);
    // Empty string arguments print as nothing, hence the bare commas at both ends of the list.
    EXPECT_THAT(Java.Take(), ElementsAre("channelPayOrder(, " + Settings.Text("sdkTest.goodsId") + ", 0.0, )"));
    EXPECT_EQ(scene.logText->Text(), "ChannelpayOrderResponsesEvent");
    press(17);
    EXPECT_THAT(Host.Logged(LogLevel::Info),
                AllOf(Contains(StartsWith("LoginEvent--")), Each(Not(HasSubstr("sandbox-token")))));
    // A cancelled payment must not lead to a Consume call, and a paid one must lead to exactly
    // one.
    for (const auto& [button, consumed] : {std::pair("Sandbox/Btn_Cancel", 0), std::pair("Sandbox/Btn_Pay", 1)}) {
        press(8);
        Driver.TapWhenReady(button);
        Host.Step(3);
        EXPECT_THAT(Java.Take("Consume"), SizeIs(consumed));
    }
}

}  // namespace
