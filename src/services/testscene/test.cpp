/*
 * Builds a panel of buttons that run SDK and server operations, and shows on one label what was
 * run and what came back. A tap leads through InvokeSoon to Invoke, which looks the operation up
 * by name in kOperations and runs it. Answers arrive separately, through listeners that InitSDK
 * adds to the two event singletons, and end in addText. Start adds these listeners before it makes
 * the buttons, so an answer to a tapped operation finds its listener in place.
 */
#include "services/testscene/test.h"

#include <ctime>
#include <span>

#include "engine/core/Json.h"
#include "engine/widgets/Widgets.h"
#include "services/bridge/BraskenMobile.h"
#include "services/bridge/BraskenMobileManger.h"
#include "services/bridge/SdkAnswers.h"
#include "services/server/BraskenMobileServices.h"

using namespace engine;

namespace {

using Sdk = BraskenMobile;
using Server = BraskenMobileServices;
using SdkEvents = BraskenMobileManger;
using ServerEvents = BraskenMobileServicesManger;

// TestId("goodsId") reads the setting "sdkTest.goodsId".
std::string TestId(const char* name) {
    return App().Settings.Text(std::string("sdkTest.") + name);
}

// Sends two requests from one button. Each answer has its own entry in kServerEvents, and the one
// that arrives later stays on the label.
void AskForNews() {
    LogInfo("Brasken-->getActivitiesWithChannel");
    Server::_getActivitiesWithChannel("0", "CN");
    Server::_getGameAnoncementsWithChannel("3", "2.0", "CN");
}

void TryStatistics() {
    Sdk::_CustomEvent("Testevnet", {{"type", "tyyyyy"}});
    Sdk::_reyunTrackingIO_setRegisterWithAccountID("注册测试id");
    Sdk::_reyunTrackingIO_setLoginSuccessBusiness("测试id登录");
    Sdk::_reyunTrackingIO_setPayment(test::GetTimeStamp(), "alipay", "CNY", 1000);
    Sdk::_reyunTrackingIO_setOrder(test::GetTimeStamp(), "CNY", 9.04f);
}

/// When an operation puts its text into the label.
enum class Shown { AfterRun, BeforeRun, AfterRunAndLogged };

// One row of the table. Run is a plain function pointer, so a lambda given for it can capture
// nothing; that is why the rows call TestId inside the lambda, which reads the setting when the
// operation runs.
struct Operation {
    std::string_view Title;
    void (*Run)();
    const char* Label = nullptr;  ///< Null leaves the label as it is.
    Shown When = Shown::AfterRun;

    // Gives the key that Invoke compares with: "Show Rewarded Video" becomes
    // "Show_Rewarded_Video". Two titles that differ only in space and underscore would share a
    // key, and Invoke would find the first of them.
    std::string Name() const {
        std::string name(Title);
        std::ranges::replace(name, ' ', '_');
        return name;
    }
};

/// The operations that have a button come first.
constexpr std::size_t kButtonCount = 28;
// The first 28 rows get buttons; FixOrder and Services stand after them and can be run only by
// calling Invoke with their names. A new row with a button has to go before FixOrder, and
// kButtonCount has to grow by one, or the last button row drops out.
constexpr Operation kOperations[] = {
    {"load Rewarded", Sdk::_LoadRewardedVideoAd, "_LoadRewardedVideoAd"},
    {"Show Rewarded Video", Sdk::_ShowRewardedVideoAd},
    {"load Interstitial", Sdk::_LoadInterstitialAd, "_LoadInterstitialAd"},
    {"show Interstitial", Sdk::_ShowInterstitialAd},
    {"load FullScreen", Sdk::_LoadFullScreenAd, "_LoadFullScreenAd"},
    {"show FullScreen", Sdk::_ShowFullScreenAd},
    {"load banner", [] { Sdk::_LoadAndShowBannerAd(Sdk::AdPosition::BottomCenter); }, "_LoadAndShowBannerAd"},
    {"hide banner", [] {}, "_hide_banner"},
    {"InternalPay", [] { Sdk::_InternalPay(TestId("productId"), "", 1); }, "InternalPay", Shown::BeforeRun},
    {"ShowLogin", Sdk::_login, "ShowLogin"},
    {"_channel PayOrder", [] { Server::_channelPayOrder("", TestId("goodsId")); }},
    {"userSync", [] { Server::_userSync("", 11); }},
    {"userResume purchase", Server::_userResumepurchase, "_userResumepurchase"},
    {"userConsume", [] { Server::_userConsume(TestId("goodsId"), TestId("orderId")); }},
    {"redeemConsume", [] { Server::_redeemConsume(TestId("redeemCode"), "3"); }},
    {"userQueryOrder", [] { Server::_userQueryOrder(TestId("goodsId"), TestId("orderId")); }},
    {"config Sync", [] { Server::_configSync("11", 10); }},
    {"Login", [] { Server::_Login(TestId("markId")); }, "_userLogin"},
    {"Upload Score", [] { Server::_userUploadScore(10, "测试排行榜描述第10名", TestId("rankingId")); }},
    {"Get UserRank", [] { Server::_userGetUserRank(TestId("rankingId")); }},
    {"dedeem Consume", [] { Server::_dedeemConsume(TestId("redeemCode")); }},
    {"Heart beat", Server::_userHeartbeat},
    {"channel PayGetAppVersion", [] { Server::_channelPayGetAppVersion("3"); }},
    {"getActivitiesWithChannel", AskForNews},
    {"show Login UI", Sdk::_login, "showLoginUI", Shown::AfterRunAndLogged},
    {"show Real Name", Sdk::_showVerified, "showRealName", Shown::AfterRunAndLogged},
    {"show Privacy Policy", Sdk::_showPrivacy, "showPrivacy", Shown::AfterRunAndLogged},
    {"show Bind Phone", Sdk::_showBindPhone, "showBindPhone", Shown::AfterRunAndLogged},
    {"FixOrder", Sdk::_FixOrder, "_FixOrder"},
    {"Services", TryStatistics, "initServices..."},
};

// Pairs an event's name with a pointer to the member, not to an object, so the tables can be
// constants and InitSDK can apply them to the singleton at run time.
template <class Receiver>
struct Watched {
    const char* Name;
    SdkEvent Receiver::*Event;
};

// For these events the label shows the answer itself, and the log shows it masked.
constexpr Watched<SdkEvents> kPageEvents[] = {
    {"MloginUseQQEvent", &SdkEvents::MloginUseQQEvent},
    {"MloginUseWxEvent", &SdkEvents::MloginUseWxEvent},
    {"MloginUseUiEvent", &SdkEvents::MloginUseUiEvent},
    {"MrealNameAuthEvent", &SdkEvents::MrealNameAuthEvent},
    {"MprivacyPolicyEvent", &SdkEvents::MprivacyPolicyEvent},
    {"MbindPhoneEvent", &SdkEvents::MbindPhoneEvent},
    {"MloginUiViewClosedEvent", &SdkEvents::MloginUiViewClosedEvent},
};

// For these events the label shows just the event's name, and the masked answer goes to the log. A
// row added here is enough to have another event watched.
constexpr Watched<ServerEvents> kServerEvents[] = {
    {"LoginStatusEvent", &ServerEvents::LoginStatusEvent},
    {"LoginEvent", &ServerEvents::LoginEvent},
    {"UserLoginResponsesEvent", &ServerEvents::UserLoginResponsesEvent},
    {"UserUploadScoreResponsesEvent", &ServerEvents::UserUploadScoreResponsesEvent},
    {"UserGetUserRankResponsesEvent", &ServerEvents::UserGetUserRankResponsesEvent},
    {"DedeemConsumeResponsesEvent", &ServerEvents::DedeemConsumeResponsesEvent},
    {"UserHeartbeatResponsesEvent", &ServerEvents::UserHeartbeatResponsesEvent},
    {"ConfigSyncResponsesEvent", &ServerEvents::ConfigSyncResponsesEvent},
    {"ChannelpayGetAppVersionResponsesEvent", &ServerEvents::ChannelpayGetAppVersionResponsesEvent},
    {"GetActivitiesWithChannelkEvent", &ServerEvents::GetActivitiesWithChannelkEvent},
    {"GameAnoncementsWithChannelEvent", &ServerEvents::GameAnoncementsWithChannelEvent},
    {"ChannelpayOrderResponsesEvent", &ServerEvents::ChannelpayOrderResponsesEvent},
    {"UserSyncResponsesEvent", &ServerEvents::UserSyncResponsesEvent},
    {"UserOrderResponsesEvent", &ServerEvents::UserOrderResponsesEvent},
    {"UserResumepurchaseResponsesEvent", &ServerEvents::UserResumepurchaseResponsesEvent},
    {"UserConsumeResponsesEvent", &ServerEvents::UserConsumeResponsesEvent},
    {"UserQueryOrderResponsesEvent", &ServerEvents::UserQueryOrderResponsesEvent},
    {"RedeemConsumeEvent", &ServerEvents::RedeemConsumeEvent},
};

}  // namespace

// Start uses ItemRoot and logText, so both have to be set before it runs. They are filled in right
// after AddComponent, from the panel that was created first.
void test::BuildScene() {
    Container& panel = Shared<Packages>().Create("SdkTest", "Panel_SdkTest");
    auto& window = Widget::Create<Window>();
    window.SetContent(panel);
    window.Show();

    test& scene = GameObject::Create("test").AddComponent<test>();
    scene.ItemRoot = panel.Get<Container>("List_Items");
    scene.logText = panel.Get<Label>("Text_Log");
}

void test::Start() {
    InitSDK();
    InitUI();
}

void test::InitSDK() {
    Sdk::InitializeSdk("0");
    // The handlers are added to singletons and may be called after this scene is gone. They hold
    // this reference and test it, so a late answer is dropped instead of reaching a dead object.
    const Ref<test> scene = this;
    const auto show = [scene](const std::string& text) {
        if (scene) scene->addText(text);
    };
    // Takes an event with any parameters and ignores what it brings: an advert event has no answer
    // to show, so a fixed label stands in for it. The handler copies show, name and label, because
    // it outlives this call.
    const auto watchAdvert = [show](auto& event, const std::string& name, const char* label) {
        event.Add([=](const auto&...) {
            Sdk::BraskenLog(name + "--");
            show(label);
        });
    };

    SdkEvents& sdk = SdkEvents::Instance();
    watchAdvert(sdk.MOnRewardedVideoLoadedEvent, "MOnRewardedVideoLoadedEvent", "MOnRewardedVideoLoad");
    watchAdvert(sdk.MOnRewardedVideoReceivedRewardEvent, "MOnRewardedVideoReceivedRewardEvent",
                "MOnRewardedVideoReceivedReward");
    watchAdvert(sdk.MOnRewardedVideoClosedEvent, "MOnRewardedVideoClosedEvent", "MOnRewardedVideoClosed");
    watchAdvert(sdk.MOnInterstitialShownEvent, "MOnInterstitialShownEvent", "MOnInterstitialShown");
    // The handler copies the table row along with show, so it does not depend on the loop
    // variable. The answer is masked here for the log; show passes it on as it is, because addText
    // masks it for the label.
    for (const Watched<SdkEvents>& watched : kPageEvents) {
        (sdk.*watched.Event).Add([=](const std::string& answer) {
            Sdk::BraskenLog(fmt::format("{}--{}", watched.Name, SdkAnswers::Masked(answer)));
            show(answer);
        });
    }
    for (const Watched<ServerEvents>& watched : kServerEvents) {
        (ServerEvents::Instance().*watched.Event).Add([=](const std::string& answer) {
            LogInfo("{}--{}", watched.Name, SdkAnswers::Masked(answer));
            show(watched.Name);
        });
    }
    // Payment results need more than display, since a paid order is also consumed, so they have a
    // handler of their own. Answers about resumed purchases go straight to the label.
    sdk.MPayResultEvent.Add({this, &test::MPayResultEvent});
    sdk.MResumePurchaseEvent.Add({this, &test::addText});
}

void test::InitUI() {
    // Each button keeps the operation's key instead of a pointer to its row, so a tap takes the
    // same path through Invoke as a call by name from elsewhere.
    for (const Operation& operation : std::span(kOperations).first(kButtonCount)) {
        Container& button = Shared<Packages>().Create("SdkTest", "ItemButton");
        button.SetTitle(std::string(operation.Title));
        button.Tapped.Add(
            [scene = Ref(this), name = operation.Name()] { scene->StartRoutine(scene->InvokeSoon(name)); });
        ItemRoot->Add(button);
    }
}

// The name is taken by value because the routine is suspended while it waits; a reference to the
// caller's string could be dead when Invoke is reached. The short wait lets the tap handler return
// before the operation starts.
Routine test::InvokeSoon(std::string operation) {
    constexpr float kDelay = 0.01f;
    co_await WaitForSeconds(kDelay);
    Invoke(operation);
}

// BeforeRun puts the label up first, so a payment result that arrives while Run is still going
// stays visible. With the other choices the label is written after Run and replaces whatever came
// during it. A row with AfterRunAndLogged must have a Label, because the log line uses it without
// a check.
void test::Invoke(const std::string& operation) {
    const Operation* found = std::ranges::find(kOperations, operation, &Operation::Name);
    if (found == std::end(kOperations)) Fail("The test scene has no operation {}", operation);
    if (found->Label && found->When == Shown::BeforeRun) addText(found->Label);
    found->Run();
    if (found->Label && found->When != Shown::BeforeRun) addText(found->Label);
    if (found->When == Shown::AfterRunAndLogged) LogInfo("Brasken-->{}", found->Label);
}

// The answer is shown whatever it says. An order is consumed only when the code is "200", the
// order can be read and its status is kPaid; with another code or status nothing more happens.
void test::MPayResultEvent(const std::string& answer) {
    addText(answer);
    if (SdkAnswers::Text(TryParseJson(answer), "code") != "200") return;
    const std::optional<SdkAnswers::Order> order = SdkAnswers::ReadOrder(answer);
    if (order && order->Orderstatus == SdkAnswers::Order::kPaid) Sdk::_Consume(order->Goodsid, order->Orderid);
}

// Replaces the label's text, so it holds one message at a time. Masking is done here, so callers
// can pass raw answers.
void test::addText(const std::string& text) {
    logText->SetText(SdkAnswers::Masked(text));
}

// Rounds to the nearest second, so 10.6 becomes 11, and then adds the zone's offset from UTC at
// that moment, summer time included. At UTC+8, 1000000000 becomes 1000028800.
std::string test::GetTimeStamp() {
    const std::time_t now = std::chrono::round<std::chrono::seconds>(App().Host.Now().time_since_epoch()).count();
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(now + local.tm_gmtoff);
}
