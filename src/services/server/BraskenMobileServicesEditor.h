#pragma once

#include "services/server/KelvaneServices.h"
#include "services/server/ServerOperations.h"

/// Stands in for `BraskenMobileServicesAndroid` where there is no device. The operations below go straight to the
/// server and are answered as {"code", "data"}; all others do nothing.
class BraskenMobileServicesEditor : public ServerOperations<BraskenMobileServicesEditor> {
    using Api = KelvaneServices;

public:
    static void _configSync(Text /*appVer*/, int /*lastVer*/) { Api::ServerConfig(Answer("ConfigSync")); }
    static void _channelPayOrder(Text activityid, Text goodsid, double price = 0);
    static void _channelPayGetAppVersion(Text channel) {
        Api::GameServerVersion(channel, Answer("ChannelpayGetAppVersion"));
    }
    static void _dedeemConsume(Text redeemcode) { Api::RedemptionCode(redeemcode, Answer("DedeemConsume")); }
    static void _userLogin(Text id, Text channel, Text name, Text icon) {
        Api::Login(id, channel, name, icon, Answer("UserLogin"));
    }
    static void _userSync(Text archive, int version) { Api::CommitArchive(archive, version, Answer("UserSync")); }
    static void _userHeartbeat() { Api::_userHeartbeat(Answer("UserHeartbeat")); }
    static void _userResumepurchase() { Api::ResumeOrder(Answer("UserResumepurchase")); }
    static void _userConsume(Text goodsid, Text orderId) { Api::ConsumeOrder(goodsid, orderId, Answer("UserConsume")); }
    static void _userQueryOrder(Text goodsid, Text orderId) {
        Api::_userQueryOrder(goodsid, orderId, Answer("UserQueryOrder"));
    }
    static void _userUploadScore(int score, Text info, Text rankingid) {
        Api::UploadScore(rankingid, score, info, Answer("UserUploadScore"));
    }
    static void _userGetUserRank(Text rankingid) { Api::_userGetUserRank(rankingid, Answer("UserGetUserRank")); }
    static void _getActivitiesWithChannel(Text channel, Text language) {
        Api::ActivityBy(channel, language, Answer("GetActivitiesWithChannel"));
    }
    static void _getGameAnoncementsWithChannel(Text channel, Text version, Text language) {
        Api::AnnouncementBy(channel, version, language, Answer("GameAnoncementsWithChannel"));
    }
    static void _redeemConsume(Text redeemCode, Text channel) {
        Api::_redeemConsume(redeemCode, channel, Answer("RedeemConsume"));
    }
    static void _redeemUserConsume(Text redeemCode, Text channel) {
        Api::_redeemUserConsume(redeemCode, channel, Answer("RedeemUserConsume"));
    }
    static void _FeedBackSubmit(Text msg, Text connect, Text docInfo);

private:
    friend ServerOperations;

    static void CallApi(Text, const engine::JavaArguments&) {}
    /// Hands the server's answer to that method of the receiver.
    static Api::Callback Answer(std::string method);
};
