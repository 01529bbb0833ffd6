/*
 * Each public method turns one operation into a Java method name and an ordered argument list, and
 * hands both to the private Call, which runs InitManager and then Bridge::CallApi. The methods
 * return nothing and keep no state here, so a caller learns the outcome from the later events. C++
 * and Java names differ in places: the string given to Call decides what runs. The order and the
 * C++ type of the arguments matter to the Java side as much as the name does.
 */
#pragma once

#include <string>

#include "engine/java/JavaObject.h"
#include "services/server/BraskenMobileServicesBase.h"

/// The table of the server API's operations and the Java method that each stands for. `Bridge::CallApi` says what
/// becomes of a call. Answers come later, as events of `BraskenMobileServicesManger`.
template <class Bridge>
class ServerOperations : public BraskenMobileServicesBase {
public:
    using Text = const std::string&;

    // Signing in
    static void _GetMarkIdByOs() { Call("GetMarkIdByOs"); }
    static void _Login() { Call("Login"); }
    // Uses the same Java name as the version without arguments; the argument list, empty or with
    // one text, tells the two apart.
    static void _Login(Text markId) { Call("Login", {markId}); }
    static void _GetMarkIdByPhone(Text phone, Text code) { Call("GetMarkIdByPhone", {phone, code}); }
    static void _BindPhone(Text phone, Text code) { Call("BindPhone", {phone, code}); }
    static void _GenerateAccountMarkid() { Call("GenerateAccountMarkid"); }
    static void _GetMarkidByOpenid(Text account) { Call("GetMarkidByOpenid", {account}); }
    static void _Getmarkidwithphone(Text phone, Text code) { Call("Getmarkidwithphone", {phone, code}); }
    static void _GetMarkidByAccount(Text account, Text passWord) { Call("GetMarkidByAccount", {account, passWord}); }
    // Goes out under the Java name sendMsg, which the C++ name does not reveal.
    static void _LoginSendmsg(Text phone) { Call("sendMsg", {phone}); }
    static void _userLogin(Text id, Text channel, Text name, Text icon) {
        Call("userLogin", {id, channel, name, icon});
    }
    static void _userHeartbeat() { Call("userHeartbeat"); }

    // Orders and codes
    static void _PayrecordSubmit() { Call("payrecordSubmit"); }
    static void _GetGoodsList() { Call("getGoodsList"); }
    // The price travels as a double even when it is left at 0, and a fourth argument, an empty
    // text, goes along each time: _channelPayOrder("", "g1") sends "", "g1", 0.0 and "".
    static void _channelPayOrder(Text activityid, Text goodsid, double price = 0) {
        Call("channelPayOrder", {activityid, goodsid, price, ""});
    }
    static void _userResumepurchase() { Call("userResumepurchase"); }
    static void _userConsume(Text goodsid, Text orderId) { Call("userConsume", {goodsid, orderId}); }
    static void _userQueryOrder(Text goodsid, Text orderId) { Call("userQueryOrder", {goodsid, orderId}); }
    static void _dedeemConsume(Text redeemcode) { Call("dedeemConsume", {redeemcode}); }
    static void _redeemConsume(Text redeemCode, Text channel) { Call("redeemConsume", {redeemCode, channel}); }
    static void _redeemUserConsume(Text redeemCode, Text channel) { Call("redeemUserConsume", {redeemCode, channel}); }

    // The player's data
    static void _userSync(Text archive, int archiveVersion) { Call("userSync", {archive, archiveVersion}); }
    // The labels are folded into one JSON text, so the argument list has one entry however many
    // labels there are.
    static void _GameInfoUpload(const Labels& lable) { Call("gameInfoUpload", {LabelsAsJson(lable)}); }
    // The score goes first and the ranking last, whereas UploadScore of KelvaneServices takes the
    // ranking first.
    static void _userUploadScore(int score, Text info, Text rankingid) {
        Call("userUploadScore", {score, info, rankingid});
    }
    static void _userGetUserRank(Text rankingid) { Call("userGetUserRank", {rankingid}); }
    static void _CheckText(Text text) { Call("checkText", {text}); }
    static void _FeedBackSubmit(Text msg, Text connect, Text docInfo) {
        Call("feedbackSubmit", {msg, connect, docInfo});
    }

    // The game's data
    static void _GetCopyConfig() { Call("GetCopyConfig"); }
    static void _configSync(Text appVer, int lastVer) { Call("configSync", {appVer, lastVer}); }
    static void _channelPayGetAppVersion(Text channel) { Call("channelPayGetAppVersion", {channel}); }
    static void _getActivitiesWithChannel(Text channel, Text language) {
        Call("getActivitiesWithChannel", {channel, language});
    }
    // The Java name has no "get" in front, unlike that of getActivitiesWithChannel.
    static void _getGameAnoncementsWithChannel(Text channel, Text version, Text language) {
        Call("gameAnoncementsWithChannel", {channel, version, language});
    }

private:
    // InitManager comes first for every operation, so no caller has to prepare anything before its
    // first call.
    static void Call(Text method, const engine::JavaArguments& arguments = {}) {
        InitManager();
        Bridge::CallApi(method, arguments);
    }
};
