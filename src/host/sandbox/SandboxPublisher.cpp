/*
 * Answers the game's Java calls as the SDK, its server and the device would. `Answer` sorts a call
 * by method name and then by class. Simple replies go straight to the bridge as messages, while
 * adverts, payments and consumption are queued in `_work` and run by `Work` in the Deliver phase.
 * Payments pass through the order book, whose unconsumed orders are offered again when the game
 * starts its activity. The "sandbox.*" settings are read at each call, so a change takes effect at
 * once.
 */
#include "host/sandbox/SandboxPublisher.h"

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/java/JavaBridge.h"
#include "host/sandbox/SandboxSheet.h"

using namespace engine;

namespace host {

/// The calls and messages of one kind of advert.
struct SandboxPublisher::AdvertKind {
    // `Has` may be empty for a kind whose fill cannot be asked for. `Rewarded` stays null for the
    // kinds that grant nothing, and `ShowAdvert` tells them apart by it.
    std::string_view Has, Load, Show;
    const char *Loaded, *Failed, *Shown, *Closed;
    const char* Rewarded = nullptr;
};

namespace {

constexpr char kChannelClass[] = "com.kelvane.cn.core.GameChannelManager";
constexpr char kServerClass[] = "com.kelvane.base.ApiManager";

using Names = std::map<std::string, const char*>;

/// The SDK's pages and its banner, which the sandbox does not show, and the message that ends each.
const Names kPages{
    {"login", "loginUseUiComplete"},          {"loginQQ", "loginUseQQComplete"}, {"loginWx", "loginUseWxComplete"},
    {"jumpPrivacy", "privacyPolicyComplete"}, {"jump", "realNameAuthComplete"},  {"jumpBind", "bindPhoneComplete"},
    {"showBanner", "onBannerLoaded"},
};

/// The server's answers that are not simply named after their call, with a capital.
const Names kServerAnswers{
    {"sendMsg", "LoginSendmsg"},
    {"checkText", "KeywordMaskCheckText"},
    {"gameInfoUpload", "GamekeyinfoUpload"},
    {"channelPayOrder", "ChannelpayOrder"},
    {"channelPayGetAppVersion", "ChannelpayGetAppVersion"},
    {"feedbackSubmit", "feedBackSubmitComplected"},
};

bool Is(const char* setting, std::string_view value) {
    return App().Settings.Text(setting) == value;
}

/// How often to answer under a setting of "ok", "silent" or "twice".
int AnswerCount(const char* setting) {
    if (Is(setting, "silent")) return 0;
    return Is(setting, "twice") ? 2 : 1;
}

std::string Success(Json data) {
    return Json{{"code", 200}, {"data", std::move(data)}}.dump();
}

void Tell(std::string method, std::string text = "") {
    Shared<JavaBridge>().Send("BraskenMobile", std::move(method), std::move(text));
}

void TellFromServer(std::string method, Json data) {
    Shared<JavaBridge>().Send("BraskenMobileServices", std::move(method), Success(std::move(data)));
}

std::string TextArgument(const JavaCall& call, std::size_t index) {
    return Unbox<std::string>(call.Arguments.at(index));
}

}  // namespace

SandboxPublisher::SandboxPublisher() : _orders(App().Host.Device().DataFolder / "sandbox-orders.json") {
    Shared<JavaBridge>().Runtime = this;
    App().During(Phase::Deliver).Add({this, &SandboxPublisher::Work});
}

/// What a piece of work says is heard at once, so that no kill comes between a consumed order and its grant.
void SandboxPublisher::Work() {
    // The count is taken before the loop, so work queued by other work waits for the next round. A
    // sheet pauses the app, which ends the loop and leaves the remaining work in the queue until
    // it is gone.
    for (std::size_t due = _work.size(); due > 0 && !App().IsPaused(); --due) {
        // The action leaves the queue before it runs, so it is not run a second time whatever
        // happens inside it.
        const Action work = std::move(_work.front());
        _work.pop_front();
        Guarded(work);
        Shared<JavaBridge>().DeliverMessages();
    }
}

JavaValue SandboxPublisher::Answer(const JavaCall& call) {
    // The pages are matched by method name alone, before the class is looked at, so an entry in
    // `kPages` takes precedence over the server and the channel.
    if (kPages.contains(call.Method)) {
        Tell(kPages.at(call.Method), Success(Json::object()));
    } else if (call.Target.ClassName == kServerClass) {
        AnswerServer(call.Method);
    } else {
        return call.Target.ClassName == kChannelClass ? AnswerChannel(call) : AnswerDevice(call);
    }
    return {};
}

JavaValue SandboxPublisher::AnswerChannel(const JavaCall& call) {
    // Static because the queued work and the sheet's callback keep a reference to an element long
    // after this call has returned.
    static constexpr AdvertKind kAdverts[] = {
        {"hasRewardVideo", "loadRewardedVideoAd", "showRewardedVideoAd", "onRewardedVideoLoadSuccess",
         "onRewardedVideoLoadFailure", "onRewardedVideoStarted", "onRewardedVideoClosed", "onRewardedVideoCompleted"},
        {"hasInterstitial", "loadInterstitial", "showInterstitial", "onInterstitialLoaded", "onInterstitialFailed",
         "onInterstitialShown", "onInterstitialDismissed"},
        {"", "loadFullScreenVideoAd", "showFullScreenVideoAd", "onFullScreenLoaded", "onFullScreenFailed",
         "onFullScreenShown", "onFullScreenDismissed"},
    };
    const std::string& method = call.Method;
    // With "none" every load fails. With "vanish" loading succeeds and fill is reported, but
    // showing does nothing and sends no message, so the game waits for a close that does not come.
    const bool hasFill = !Is("sandbox.adverts", "none");
    const bool hasVanished = Is("sandbox.adverts", "vanish");
    for (const AdvertKind& kind : kAdverts) {
        if (method == kind.Has) return hasFill;
        if (method == kind.Load) Tell(hasFill ? kind.Loaded : kind.Failed);
        if (method == kind.Show && hasFill && !hasVanished) _work.push_back([this, &kind] { ShowAdvert(kind); });
    }

    if (method == "getSingleton") return JavaObject{kChannelClass, ++_lastObjectId};
    // The arguments are read now and copied into the action, since `call` is only a reference and
    // the work runs later.
    if (method == "pay") _work.push_back([this, product = TextArgument(call, 0)] { ShowPayment(product); });
    if (method == "Consume") _work.push_back([this, order = TextArgument(call, 1)] { Consume(order); });
    // `fixOrder` is answered even when the list is empty, whereas `initActivity` speaks up only
    // when a paid order was left over, for example after the game was killed between paying and
    // consuming.
    if (method == "fixOrder" || (method == "initActivity" && !_orders.Unconsumed().empty())) ResumeOrders();
    return {};
}

void SandboxPublisher::AnswerServer(const std::string& method) {
    if (method == "GetMarkIdByOs") {
        TellFromServer(method, {{"markid", "sandbox-mark"}});
    } else if (method == "Login") {
        // The count is 0 for "silent", 2 for "twice" and 1 for anything else, so an unknown
        // setting behaves like "ok".
        for (int left = AnswerCount("sandbox.login"); left > 0; --left) {
            TellFromServer(method, {{"userid", "sandbox-player"}, {"tokenid", "sandbox-token"}});
        }
    } else {
        // A method without an entry in `kServerAnswers` is answered under its own name with the
        // first letter raised: "saveData" would be answered as "SaveData".
        const std::string capitalised = static_cast<char>(std::toupper(method[0])) + method.substr(1);
        TellFromServer(kServerAnswers.contains(method) ? kServerAnswers.at(method) : capitalised, Json::object());
    }
}

JavaValue SandboxPublisher::AnswerDevice(const JavaCall& call) {
    const std::string& method = call.Method;
    if (method == "startActivity") Fail("this device has no app for it");
    if (method == "areNotificationsEnabled") return true;
    if (method == "getCountry") return "US";
    if (method == "getApplication") return JavaObject{"android.app.Application", ++_lastObjectId};
    if (method == "getApplicationInfo") return JavaObject{"android.content.pm.ApplicationInfo", ++_lastObjectId};
    // Constructors and these factory methods return an object of the class they were called on,
    // each with a new id. Any other method gets an empty value.
    const bool makesAnObject = method == "<init>" || method == "parse" || method == "from" || method == "getDefault";
    return makesAnObject ? JavaObject{call.Target.ClassName, ++_lastObjectId} : JavaValue();
}

// Apart from "uid", a field's value is its own name, which lets the game tell constants apart
// without a table of real values.
JavaValue SandboxPublisher::Field(const JavaObject& /*target*/, const std::string& name) {
    return name == "uid" ? JavaValue(0) : JavaValue(name);
}

void SandboxPublisher::ShowAdvert(const AdvertKind& kind) {
    SandboxSheet::ShowAdvert(kind.Rewarded != nullptr, [&kind](bool hasRunOut) {
        // The reward is told before the close, and only if the placard ran its full time. Tapping
        // it away sends the close alone.
        if (hasRunOut && kind.Rewarded) Tell(kind.Rewarded);
        Tell(kind.Closed);
    });
    Tell(kind.Shown);
}

/// An item that is paid and not yet consumed is not sold again: the store refuses at once, without a sheet.
void SandboxPublisher::ShowPayment(const std::string& productId) {
    if (_orders.HasUnconsumed(productId)) {
        LogInfo("The sandbox sells no second {} before the first is consumed", productId);
        // The refusal has an empty order id and the default status `kCancelled`, the same answer
        // as for a sheet that the player cancels.
        return Tell("PayResult", Success(ToJson(SandboxOrder{"", productId})));
    }
    SandboxSheet::ShowPayment(OrderBook::TitleOf(productId), [this, productId](bool isPaid) {
        // `Pay` saves the order before the message is sent, so a paid order that the game never
        // hears of is still found by `ResumeOrders`.
        Tell("PayResult", Success(ToJson(isPaid ? _orders.Pay(productId) : SandboxOrder{"", productId})));
    });
}

/// "twice" repeats the one answer, as a message that arrives twice.
void SandboxPublisher::Consume(const std::string& orderId) {
    const int count = AnswerCount("sandbox.consume");
    // Silence returns before the book is touched, so the order stays paid and is offered again on
    // the next resume.
    if (count == 0) return;
    // The order is consumed once, outside the loop. A second call to `OrderBook::Consume` would
    // return a cancelled order instead of repeating the first answer.
    const std::string answer = Success(ToJson(_orders.Consume(orderId)));
    for (int left = count; left > 0; --left) Tell("ConsumeResult", answer);
}

void SandboxPublisher::ResumeOrders() {
    Tell("ResumePurchase", Success(ToJson(_orders.Unconsumed())));
}

}  // namespace host
