#pragma once

#include <string>

#include "engine/java/JavaObject.h"
#include "services/bridge/BraskenMobileBase.h"

/// The table of the SDK's plain operations and the Java call that each stands for. `Bridge` says what becomes of a
/// call: it has `CallChannel` for the SDK's channel manager and `CallStatic` for a class.
template <class Bridge>
class SdkOperations : public BraskenMobileBase {
public:
    using Text = const std::string&;

    // The channel manager
    static void InitializeSdk(Text /*channel*/) { Channel("initActivity"); }
    static void setDebugUrl(bool debug) { Channel("setTestUrl", {debug}); }
    static void withLogDebug(bool isDebug) { Channel("setLogEnable", {isDebug}); }
    static void _initStatistics(Text /*channel*/, Text /*reyun*/, Text /*talkingData*/) { Channel("initStatistics"); }
    static void _InternalPay(Text productId, Text acId, double price) { Channel("pay", {productId, acId, price}); }
    static void _Consume(Text productId, Text orderId) { Channel("Consume", {productId, orderId}); }
    static void _FixOrder() { Channel("fixOrder"); }
    static void _login() { Channel("login"); }
    static void _HideBannerAd() { Channel("hideBanner"); }

    // Statistics
    static void onPause() { Statistics("onPause"); }
    static void onResume() { Statistics("onResume"); }
    static void _StartLevel(Text levelName) { Statistics("startLevel", {levelName}); }
    static void _FinishLevel(Text levelName) { Statistics("finishLevel", {levelName}); }
    static void _FailLevel(Text levelName) { Statistics("failLevel", {levelName}); }
    static void _CustomEvent(Text key, const Labels& label) { Statistics("customEvent", {key, LabelsAsJson(label)}); }
    static void _Pay(double cash, int source, double coin) { Statistics("pay", {cash, coin, source}); }
    static void _PayItem(double cash, int source, Text itemName, int amount, double price) {
        Statistics("pay", {cash, itemName, amount, price, source});
    }
    static void _Buy(Text itemName, int amount, double price) { Statistics("buy", {itemName, amount, price}); }
    static void _Use(Text itemName, int amount, double price) { Statistics("use", {itemName, amount, price}); }
    static void _Bonus(double coin, int source) { Statistics("bonus", {coin, source}); }
    static void _BonusItem(Text itemName, int amount, double price, int source) {
        Statistics("bonus", {itemName, amount, price, source});
    }
    static void _reyunTrackingIO_setRegisterWithAccountID(Text accountID) {
        Statistics("reyunTrackingIO_setRegisterWithAccountID", {accountID});
    }
    static void _reyunTrackingIO_setLoginSuccessBusiness(Text accountID) {
        Statistics("reyunTrackingIO_setLoginSuccessBusiness", {accountID});
    }
    static void _reyunTrackingIO_setPayment(Text transactionId, Text paymentType, Text currencyType, float amount) {
        Statistics("reyunTrackingIO_setPayment", {transactionId, paymentType, OrYuan(currencyType), amount});
    }
    static void _reyunTrackingIO_setOrder(Text orderId, Text currencyType, float amount) {
        Statistics("reyunTrackingIO_setOrder", {orderId, OrYuan(currencyType), amount});
    }
    static void _TalkingDataOnChargeRequst(Text orderId, Text iapId, double amount, Text currencyType,
                                           double virtualAmount, Text paymentType) {
        Statistics("Talking_onChargeRequest", {orderId, iapId, amount, currencyType, virtualAmount, paymentType});
    }
    static void _TalkingDataOnChargeSuccess(Text orderId) { Statistics("Talking_onChargeSuccess", {orderId}); }
    static void _initAppLog(Text appid, Text mChannel) { Statistics("initAppLog", {Activity(), appid, mChannel}); }
    static void _onEventRegister(Text method) { Statistics("onEventRegister", {method}); }
    static void _onEventPurchase(Text productTypes, Text product, Text productId, int productIdNum, Text payType,
                                 bool paySuccess, int price) {
        Statistics("onEventPurchase", {productTypes, product, productId, productIdNum, payType, paySuccess, price});
    }

    // The SDK's pages
    static void _loginQQ() { Static(kLoginManagerClass, "loginQQ", {Activity()}); }
    static void _logOutQQ() { Static(kLoginManagerClass, "logOutQQ", {Activity()}); }
    static void _loginWx() { Static(kLoginManagerClass, "loginWx", {Activity()}); }
    static void _showPrivacy() { Static("com.kelvane.login.activity.LoginActivity", "jumpPrivacy", {Activity()}); }
    static void _showVerified() { Static("com.kelvane.base.VerifiedActivity", "jump", {Activity()}); }
    static void _showBindPhone() { Static("com.kelvane.login.activity.BindActivity", "jumpBind", {Activity()}); }
    static void _openHtml(Text url) { Static(kWebViewClass, "openHtml", {Activity(), url}); }
    static void _ShowGameRecommendView() { Static(kWebViewClass, "openHtml", {Activity()}); }

    // The device
    static void restartApplication() { Static(kPhoneUtilsClass, "restartApplication", {Activity()}); }
    static void _SetLocalNotification(int id, Text title, Text content, int delayTime) {
        Static(kNotificationClass, "SetLocalNotification", {id, title, content, delayTime});
    }
    static void _CancelLocalNotification(int id) { Static(kNotificationClass, "CancelLocalNotification", {id}); }
    static void _CancelAllLocalNotification() { Static(kNotificationClass, "CancelAllLocalNotification"); }
    static void _permissionPHONE() { Static(kPermissionUtilsClass, "permissionPHONE"); }
    static void _SaveImgToAblum(Text path) { Static(kFileUtilsClass, "saveToPhoto", {Activity(), path}); }

    // What only other platforms have
    static bool ios13() { return true; }
    static bool qqInstalled() { return true; }
    static bool wxInstalled() { return true; }
    static bool timInstalled() { return true; }
    static void _Restore() {}
    static void _GameLogin() {}
    static void _LoadGame(Text /*slot*/ = "") {}
    static void _SavedGame(Text /*data*/, Text /*slot*/ = "") {}
    static void _ShowLeaderBoard(Text /*board*/ = "") {}
    static void _LoadLeaderBoard(Text /*board*/, TimeSpan /*span*/) {}
    static void _SubmitLeaderBoardScore(Text /*board*/, int /*score*/) {}

private:
    static constexpr char kStatisticsClass[] = "com.kelvane.statistics.StatisticsManager";
    static constexpr char kLoginManagerClass[] = "com.kelvane.login.LoginManager";
    static constexpr char kWebViewClass[] = "com.kelvane.base.webview.WebViewUtil";
    static constexpr char kPhoneUtilsClass[] = "com.kelvane.base.utils.PhoneUtils";
    static constexpr char kNotificationClass[] = "com.kelvane.base.notification.local.NotificationUtil";
    static constexpr char kPermissionUtilsClass[] = "com.kelvane.base.utils.permission.PermissionUtils";
    static constexpr char kFileUtilsClass[] = "com.kelvane.cn.core.utils.FileUtils";

    using Arguments = const engine::JavaArguments&;

    static void Channel(Text method, Arguments arguments = {}) { Bridge::CallChannel(method, arguments); }
    static void Static(Text type, Text method, Arguments arguments = {}) {
        Bridge::CallStatic(type, method, arguments);
    }
    static void Statistics(Text method, Arguments arguments = {}) { Static(kStatisticsClass, method, arguments); }
    static engine::JavaObject Activity() { return engine::JavaObject::Activity(); }
    static std::string OrYuan(Text currency) { return currency.empty() ? "CNY" : currency; }
};
