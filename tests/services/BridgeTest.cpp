/*
 * Checks the bridge between the game and the Java SDK in both directions. Outgoing calls are
 * caught by JavaLog and compared by class, method and arguments; incoming messages are sent
 * through JavaBridge and must surface as events on BraskenMobileManger during a running frame. The
 * editor imitation has to raise the same events without touching Java. The last tests cover the
 * store page, the choice of channel settings and the masking of text for the log.
 */
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "host/sandbox/SandboxPublisher.h"
#include "services/JavaLog.h"
#include "services/bridge/BraskenMobile.h"
#include "services/bridge/BraskenMobileEditor.h"
#include "services/bridge/BraskenMobileManger.h"
#include "services/bridge/SdkAnswers.h"
#include "services/device/SDKConfig.h"
#include "services/device/SdkTool.h"
#include "services/server/BraskenMobileServices.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

class Bridge : public EngineTest {
protected:
    Bridge() {
        Shared<host::SandboxPublisher>();
        Java.Listen();
    }

    JavaLog Java;
};

TEST_F(Bridge, StartsOnFirstUseAndKeepsItsReceiversAcrossScenes) {
    // Called before any initialisation on purpose: the singleton must be fetched by the first call
    // that needs it, and the later InitializeSdk must not fetch it again.
    BraskenMobile::_StartLevel("10001");
    const BraskenMobileManger* receiver = &BraskenMobileManger::Instance();
    Shared<Scene>().Define("Empty", [] {});
    Shared<Scene>().Load("Empty");
    BraskenMobile::InitializeSdk("0");
    BraskenMobile::InitManager();
    App().SetPaused(PauseReason::Background, true);
    App().SetPaused(PauseReason::Background, false);

    // The same address after a scene load shows that the receiver was kept, not built anew;
    // handlers added to its events would otherwise be lost.
    EXPECT_EQ(&BraskenMobileManger::Instance(), receiver);
    EXPECT_TRUE(GameObject::FindInScene("BraskenMobileServices"));
    EXPECT_THAT(Java.Take(), ElementsAre("getSingleton(android.app.Activity)", "startLevel(10001)", "initActivity()",
                                         "onPause()", "onResume()"));
}

TEST_F(Bridge, CallsCarryTheirClassMethodAndArgumentsInOrder) {
    using Sdk = BraskenMobile;
    using Server = BraskenMobileServices;
    const std::string channel = "com.kelvane.cn.core.GameChannelManager";
    const std::string statistics = "com.kelvane.statistics.StatisticsManager";
    const std::string api = "com.kelvane.base.ApiManager";
    const JavaObject activity = JavaObject::Activity();
    // Operations are plain function pointers, so functions that take arguments are wrapped in
    // lambdas without captures. Strings, numbers and their order are spelled out, because Java
    // sees the arguments by position; _Pay(1.5, 2, 30), for one, has to arrive as 1.5, 30.0, 2.
    const struct {
        void (*Operation)();
        std::string Class;
        std::string Method;
        JavaArguments Arguments;
    } cases[] = {
        // What the game itself calls
        {[] { Sdk::InitializeSdk("0"); }, channel, "initActivity", {}},
        {[] { Sdk::_InternalPay("gold", "sale", 2); }, channel, "pay", {"gold", "sale", 2.0}},
        {[] { Sdk::_Consume("gold", "order"); }, channel, "Consume", {"gold", "order"}},
        {Sdk::_FixOrder, channel, "fixOrder", {}},
        {Sdk::_LoadRewardedVideoAd, channel, "loadRewardedVideoAd", {}},
        {[] { Sdk::_HasRewardVideo(); }, channel, "hasRewardVideo", {}},
        {Sdk::_ShowRewardedVideoAd, channel, "showRewardedVideoAd", {}},
        {Sdk::_LoadFullScreenAd, channel, "loadFullScreenVideoAd", {}},
        {Sdk::_ShowFullScreenAd, channel, "showFullScreenVideoAd", {}},
        {[] { Sdk::_StartLevel("10001"); }, statistics, "startLevel", {"10001"}},
        {[] { Sdk::_FinishLevel("10001"); }, statistics, "finishLevel", {"10001"}},
        {[] { Sdk::_FailLevel("10001"); }, statistics, "failLevel", {"10001"}},
        {[] { Sdk::_reyunTrackingIO_setRegisterWithAccountID("42"); },
         statistics,
         "reyunTrackingIO_setRegisterWithAccountID",
         {"42"}},
        {[] { Sdk::_reyunTrackingIO_setLoginSuccessBusiness("42"); },
         statistics,
         "reyunTrackingIO_setLoginSuccessBusiness",
         {"42"}},
        {Sdk::onPause, statistics, "onPause", {}},
        {Server::_GetMarkIdByOs, api, "GetMarkIdByOs", {}},
        {[] { Server::_Login(); }, api, "Login", {}},
        {Server::_PayrecordSubmit, api, "payrecordSubmit", {}},
        // And a few of the rest
        {[] { Sdk::_LoadAndShowBannerAd(Sdk::AdPosition::BottomCenter); }, channel, "showBanner", {false}},
        {Sdk::_showPrivacy, "com.kelvane.login.activity.LoginActivity", "jumpPrivacy", {activity}},
        {[] { Sdk::_Pay(1.5, 2, 30); }, statistics, "pay", {1.5, 30.0, 2}},
        {[] { Sdk::_PayItem(1.5, 2, "hat", 3, 4); }, statistics, "pay", {1.5, "hat", 3, 4.0, 2}},
        {[] {
             // The value contains quotes itself, so they must reach Java escaped inside the JSON
             // text rather than end the string early.
             Sdk::_CustomEvent("won", {{"by", "\"7\""}});
         },
         statistics,
         "customEvent",
         {"won", R"({"by":"\"7\""})"}},
        {[] { Sdk::_reyunTrackingIO_setPayment("order", "card", "", 6); },
         statistics,
         "reyunTrackingIO_setPayment",
         {"order", "card", "CNY", 6.0f}},
        {[] { Sdk::_openHtml("page"); }, "com.kelvane.base.webview.WebViewUtil", "openHtml", {activity, "page"}},
        {[] { Server::_channelPayOrder("sale", "gold"); }, api, "channelPayOrder", {"sale", "gold", 0.0, ""}},
        {[] { Server::_userUploadScore(10, "info", "rank"); }, api, "userUploadScore", {10, "info", "rank"}},
    };
    for (const auto& expected : cases) {
        expected.Operation();
        // Looks at the last call alone, as an operation may first cause a getSingleton call.
        // Channel calls go to an object and so carry an Id other than 0; the rest name just a
        // class and have Id 0.
        EXPECT_EQ(Java.Calls.back().Target.ClassName, expected.Class) << expected.Method;
        EXPECT_EQ(Java.Calls.back().Target.Id != 0, expected.Class == channel) << expected.Method;
        EXPECT_EQ(Java.Calls.back().Method, expected.Method);
        EXPECT_TRUE(Java.Calls.back().Arguments == expected.Arguments) << Java.Calls.back().Describe();
    }
    Java.Take();
    // Banners are asked for at the bottom centre in the table above; this position must send
    // nothing to Java at all.
    Sdk::_LoadAndShowBannerAd(Sdk::AdPosition::BottomLeft);
    EXPECT_THAT(Java.Take(), IsEmpty());
}

TEST_F(Bridge, MessagesWaitForARunningFrameAndBecomeEvents) {
    BraskenMobile::InitManager();
    std::vector<std::string> heard;
    BraskenMobileManger& sdk = BraskenMobileManger::Instance();
    sdk.MOnRewardedVideoReceivedRewardEvent.Add(
        [&](auto text, auto code, float value) { heard.push_back(fmt::format("{}|{}|{}", text, code, value)); });
    sdk.MOnAdFailedEvent.Add([&](auto text, auto code) { heard.push_back(text + "|" + code); });
    sdk.MOnRewardedVideoClosedEvent.Add([&](auto text) { heard.push_back(text); });
    for (const char* message :
         {"onRewardedVideoCompleted", "rewardedVideoAdShouldReward", "noSuchMessage", "PayResult",
          "bannerDidFailToLoadWithMsg", "onRewardedVideoClosed", "EmitRewardedVideoClosedEvent"}) {
        // Sends seven messages, of which five are heard. The unknown one and PayResult reach none
        // of the three handlers, and neither may stop those queued behind them.
        Shared<JavaBridge>().Send("BraskenMobile", message, "text");
    }

    App().SetPaused(PauseReason::Background, true);
    // A step taken while paused must deliver nothing, yet must not drop the queue: the next
    // running step delivers it all, in the order sent.
    Host.Step();
    EXPECT_THAT(heard, IsEmpty());
    App().SetPaused(PauseReason::Background, false);
    Host.Step();
    // Two messages arrive under their own name instead of the text sent, while the Emit form and
    // the other two pass the text on. The reward value is 1 and the codes are empty, hence
    // "text||1" and "text|".
    EXPECT_THAT(
        heard, ElementsAre("Android_onRewardedVideoCompleted||1", "text||1", "text|", "onRewardedVideoClosed", "text"));
}

TEST_F(Bridge, TheImitationPlaysAVideoFrameByFrameWithoutJava) {
    BraskenMobileEditor::InitializeSdk("0");
    std::string heard;
    BraskenMobileManger& sdk = BraskenMobileManger::Instance();
    sdk.MOnRewardedVideoShownEvent.Add([&](auto) { heard += "shown "; });
    sdk.MOnRewardedVideoReceivedRewardEvent.Add([&](auto...) { heard += "rewarded "; });
    sdk.MOnRewardedVideoClosedEvent.Add([&](auto) { heard += "closed"; });

    BraskenMobileEditor::_InternalPay("gold", "", 0);
    BraskenMobileEditor::_ShowRewardedVideoAd();
    // The first step shows the video, and the second rewards and closes it, in that order. A game
    // that grants its prize on closing depends on the reward coming first.
    Host.Step();
    EXPECT_EQ(heard, "shown ");
    Host.Step();
    EXPECT_EQ(heard, "shown rewarded closed");
    EXPECT_THAT(Java.Take(), IsEmpty());
}

TEST_F(Bridge, RatingWithoutAStoreAppLogsAndReturns) {
    SdkTool::OpenRate();
    // The intent is built in full and startActivity is reached; its failure must end in a single
    // warning, not in an exception.
    EXPECT_THAT(Java.Take(),
                ElementsAre("parse(market://details?id=org.marchline.game)", "<init>(ACTION_VIEW, android.net.Uri)",
                            "setPackage(com.android.vending)", "startActivity(android.content.Intent)"));
    EXPECT_THAT(Host.Logged(LogLevel::Warning), ElementsAre(HasSubstr("store page")));
}

TEST(ChannelSettings, AreTheFirstForTheChannelOrElseTheFirstOfAll) {
    const SDKConfigDatas asset{{{.PackingChannel = SDKChannel::GooglePlay, .CurChannel = 1},
                                {.PackingChannel = SDKChannel::Mainland, .CurChannel = 2},
                                {.PackingChannel = SDKChannel::Mainland, .CurChannel = 3}}};
    // Two entries match this channel, and the earlier wins, giving 2. AppStore has no entry, so
    // the very first one serves, giving 1.
    EXPECT_EQ(asset.GetData(SDKChannel::Mainland).CurChannel, 2);
    EXPECT_EQ(asset.GetData(SDKChannel::AppStore).CurChannel, 1);
}

TEST(Masking, HidesSecretsWhereverTheyLieAndKeepsTheRest) {
    // Key names match whatever their case, and a number is masked as well as text. JSON held in a
    // string is masked inside and stays a string. Text that mentions a token but cannot be parsed
    // is hidden whole, as there is no telling where the value ends, while ordinary text such as
    // "no fill" is kept.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"markid":"m","name":"Ada","sign":"s"})", R"({"markid":"***","name":"Ada","sign":"***"})"},
        {R"({"data":[{"TokenId":7}]})", R"({"data":[{"TokenId":"***"}]})"},
        {R"({"data":"{\"tokenid\":\"t\"}"})", R"({"data":"{\"tokenid\":\"***\"}"})"},
        {R"({"token":"cut off)", "***"},
        {"no fill", "no fill"},
    };
    for (const auto& [text, logged] : cases) EXPECT_EQ(SdkAnswers::Masked(text), logged);
}

}  // namespace
