#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// A direct client of the publisher's server, for the twin of the server API. It needs the settings "publisher.url",
/// "publisher.gameId" and "publisher.gameSecret"; without them it logs an error once and sends nothing.
/// docs/publisher.md describes the signature and the ciphers.
class KelvaneServices : public engine::Component {
public:
    using Text = const std::string&;
    /// Hears `kSuccess` and the answer, with its "data" deciphered, or `kFailure` and the error.
    using Callback = std::function<void(int code, Text text)>;

    struct OrderInfo {
        std::string orderID;
        int orderStatus = 0;
        std::string goodsID;
        std::string goodsInfo;
    };

    static constexpr int kSuccess = 1;
    static constexpr int kFailure = 2;

    static void ServerConfig(Callback callback);
    static void RedemptionCode(Text code, Callback callback);
    static void _redeemConsume(Text code, Text channel, Callback callback);
    static void GameServerVersion(Text channel, Callback callback);
    static void ActivityBy(Text channel, Text language, Callback callback);
    static void AnnouncementBy(Text channel, Text version, Text language, Callback callback);
    static void Feedback(Text message, Text contact, Text savedData, Text appVersion, Text deviceId, Text countryCode,
                         Callback callback);
    static void Login(Text id, Text type, Text name, Text icon, Callback callback);

    // For the user of the last login.
    static void _redeemUserConsume(Text code, Text channel, Callback callback);
    static void CommitArchive(Text archive, int archiveVersion, Callback callback);
    static void RequestOrder(Text goodsid, Text activityid, Callback callback);
    static void _channelPayOrder(Text channel, Text activityid, Text goodsid, Callback callback);
    static void _userQueryOrder(Text goodsid, Text orderId, Callback callback);
    static void _userHeartbeat(Callback callback);
    static void ConsumeOrder(Text goodsid, Text orderid, Callback callback);
    static void ResumeOrder(Callback callback);
    static void UploadScore(Text rankingid, int score, Text info, Callback callback);
    static void _userGetUserRank(Text rankingid, Callback callback);
    static std::string GetLeaderboardLink(Text rankId = "0");
};
