#include "services/server/KelvaneServices.h"

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/crypto/Crypto.h"
#include "engine/scene/GameObject.h"
#include "framework/net/HttpSender.h"
#include "services/bridge/BraskenMobileContent.h"
#include "services/bridge/SdkAnswers.h"
#include "services/server/ServerProtocol.h"

using namespace engine;
using Pellory::HttpResponse;

namespace {

using Callback = KelvaneServices::Callback;

/// Under which key an answer's "data" comes.
enum class Cipher { None, Game, User };

/// The client's configuration and session.
struct Client {
    Client() {
        if (apiUrl.empty() || gameId.empty() || gameKey.empty()) {
            LogError("没有配置KelvaneService配置");
            return;
        }
        LogInfo("KelvaneService: {} {}", apiUrl, gameId);
        GameObject& object = GameObject::Create("KelvaneServices");
        object.DontDestroyOnLoad();
        RequestHost = object.AddComponent<KelvaneServices>();
    }

    std::string KeyOf(Cipher cipher) const {
        constexpr std::size_t kKeyLength = 8;
        if (cipher == Cipher::None) return "";
        const std::string source = cipher == Cipher::Game ? gameKey : ToHex(Md5(gameKey + tokenid), LetterCase::Upper);
        return source.substr(0, kKeyLength);
    }

    std::string apiUrl = App().Settings.Text("publisher.url");
    std::string gameId = BraskenMobileContent::GameId();
    std::string gameKey = BraskenMobileContent::GameSecret();
    std::string tokenid;
    std::string userid;
    Ref<Component> RequestHost;
};

void AddNonceAndTime(Json& body) {
    constexpr int kNonces = 100'000'000;
    body["nonce"] = std::to_string(Random::Shared().Range(0, kNonces));
    body["timestamp"] = std::chrono::round<std::chrono::seconds>(App().Host.Now().time_since_epoch()).count();
}

Json ForGame(Json fields) {
    AddNonceAndTime(fields);
    fields["gameid"] = Shared<Client>().gameId;
    return fields;
}

Json ForUser(const Json& fields = Json::object()) {
    const Client& client = Shared<Client>();
    Json body{{"userid", client.userid}, {"token", client.tokenid}, {"gameid", client.gameId}};
    AddNonceAndTime(body);
    body.update(fields);
    return body;
}

void Finish(const HttpResponse& response, const std::string& key, const Callback& callback) {
    const ServerProtocol::Answer answer = response.IsAnyError() ? ServerProtocol::Answer{-1, response.ErrorMessage()}
                                                                : ServerProtocol::ReadAnswer(*response.Text(), key);
    if (answer.Error.empty()) return callback(KelvaneServices::kSuccess, answer.Text);
    LogWarning("CheckErrcode : code = {0}, Msg = {1}", answer.Code, answer.Error);
    callback(KelvaneServices::kFailure, answer.Error);
}

void Post(const std::string& path, Json body, Cipher cipher, Callback callback) {
    const Client& client = Shared<Client>();
    if (!client.RequestHost) return;
    body["sign"] = ServerProtocol::Sign(body, client.gameKey);
    const std::string text = SdkAnswers::Write(body);
    LogInfo("PostJson:Url={},data={}", path, SdkAnswers::Masked(text));

    constexpr int kNoTimeout = 0;
    const auto finish = [key = client.KeyOf(cipher), callback = std::move(callback)](const HttpResponse& response) {
        Finish(response, key, callback);
    };
    Pellory::HttpSender(client.apiUrl)
        .HttpPost(client.RequestHost, path, Pellory::HttpSender::Bytes(text.begin(), text.end()), finish, kNoTimeout,
                  "application/json;charset=utf-8");
}

/// Lets `read` see the "data" of a successful answer before `callback` hears it. An answer that `read` cannot use is
/// heard as a failure.
Callback Reading(bool (*read)(const Json& data), Callback callback) {
    return [read, callback = std::move(callback)](int code, const std::string& text) {
        if (code != KelvaneServices::kSuccess || read(SdkAnswers::Data(TryParseJson(text))))
            return callback(code, text);
        LogWarning("An answer without what it needs: {}", SdkAnswers::Masked(text));
        callback(KelvaneServices::kFailure, ServerProtocol::kOtherError);
    };
}

/// A login that names no token or no user leaves the session as it was.
bool KeepSession(const Json& data) {
    std::optional<std::string> token = SdkAnswers::Scalar(data, "tokenid");
    std::optional<std::string> user = SdkAnswers::Scalar(data, "userid");
    if (!token || !user || token->empty() || user->empty()) return false;
    Shared<Client>().tokenid = std::move(*token);
    Shared<Client>().userid = std::move(*user);
    return true;
}

bool LogOrderStatus(const Json& data) {
    const std::string status = SdkAnswers::Text(data, "Orderstatus");
    if (SdkAnswers::Number(data, "Orderstatus") != SdkAnswers::Order::kConsumed) {
        LogWarning("错误:订单状态={}", status);
    } else {
        LogInfo("订单状态数据:{0},{1}", SdkAnswers::Text(data, "Orderid"), status);
    }
    return true;
}

}  // namespace

void KelvaneServices::ServerConfig(Callback callback) {
    Post("/api/Config/Sync", ForGame({{"appVer", "0"}, {"lastVer", 0}}), Cipher::Game, callback);
}

void KelvaneServices::RedemptionCode(Text code, Callback callback) {
    Post("/api/Dedeem/Consume", ForGame({{"redeemcode", code}}), Cipher::Game, callback);
}

void KelvaneServices::_redeemConsume(Text code, Text channel, Callback callback) {
    Post("/api/Redeem/Consume", ForGame({{"redeemcode", code}, {"channel", channel}}), Cipher::Game, callback);
}

void KelvaneServices::GameServerVersion(Text channel, Callback callback) {
    Post("/api/Channelpay/GetAppVersion", ForGame({{"channel", channel}}), Cipher::Game, callback);
}

void KelvaneServices::ActivityBy(Text channel, Text language, Callback callback) {
    const Json fields{{"channel", channel}, {"language", language}};
    Post("/api/Activity/GetActivitiesWithChannel", ForGame(fields), Cipher::Game, callback);
}

void KelvaneServices::AnnouncementBy(Text channel, Text version, Text language, Callback callback) {
    const Json fields{{"channel", channel}, {"version", version}, {"language", language}};
    Post("/api/Anoncement/GameAnoncementsWithChannel", ForGame(fields), Cipher::Game, callback);
}

void KelvaneServices::Feedback(Text message, Text contact, Text savedData, Text appVersion, Text deviceId,
                               Text countryCode, Callback callback) {
    const Json fields{{"msg", message},       {"contact", contact}, {"documentinfo", savedData},
                      {"appVer", appVersion}, {"device", deviceId}, {"countryCode", countryCode}};
    Post("/api/Feedback/Submit", ForGame(fields), Cipher::None, callback);
}

void KelvaneServices::Login(Text id, Text type, Text name, Text icon, Callback callback) {
    const Json fields{{"markid", id}, {"type", type}, {"name", name}, {"icon", icon}};
    Post("/api/User/Login", ForGame(fields), Cipher::None, Reading(KeepSession, callback));
}

void KelvaneServices::_redeemUserConsume(Text code, Text channel, Callback callback) {
    Post("/api/Redeem/UserConsume", ForUser({{"redeemcode", code}, {"channel", channel}}), Cipher::Game, callback);
}

void KelvaneServices::CommitArchive(Text archive, int archiveVersion, Callback callback) {
    LogInfo("CommitArchive_version = {}", archiveVersion);
    Post("/api/User/Sync", ForUser({{"archive", archive}, {"archiveVersion", archiveVersion}}), Cipher::User, callback);
}

void KelvaneServices::RequestOrder(Text goodsid, Text activityid, Callback callback) {
    Post("/api/User/Order", ForUser({{"goodsid", goodsid}, {"activityid", activityid}}), Cipher::None, callback);
}

void KelvaneServices::_channelPayOrder(Text channel, Text activityid, Text goodsid, Callback callback) {
    const Json fields{{"activityid", activityid}, {"channel", channel}, {"goodsid", goodsid}};
    Post("/api/Channelpay/Order", ForUser(fields), Cipher::None, callback);
}

void KelvaneServices::_userQueryOrder(Text goodsid, Text orderId, Callback callback) {
    Post("/api/User/QueryOrder", ForUser({{"goodsid", goodsid}, {"orderid", orderId}}), Cipher::None, callback);
}

void KelvaneServices::_userHeartbeat(Callback callback) {
    Post("/api/User/Heartbeat", ForUser(), Cipher::None, callback);
}

void KelvaneServices::ConsumeOrder(Text goodsid, Text orderid, Callback callback) {
    const Json fields{{"goodsid", goodsid}, {"orderid", orderid}};
    Post("/api/User/Consume", ForUser(fields), Cipher::User, Reading(LogOrderStatus, callback));
}

void KelvaneServices::ResumeOrder(Callback callback) {
    Post("/api/User/Resumepurchase", ForUser(), Cipher::User, callback);
}

void KelvaneServices::UploadScore(Text rankingid, int score, Text info, Callback callback) {
    const Json fields{{"rankingid", rankingid}, {"score", score}, {"info", info}};
    Post("/api/User/UploadScore", ForUser(fields), Cipher::None, callback);
}

void KelvaneServices::_userGetUserRank(Text rankingid, Callback callback) {
    Post("/api/User/GetUserRank", ForUser({{"rankingid", rankingid}}), Cipher::None, callback);
}

std::string KelvaneServices::GetLeaderboardLink(Text rankId) {
    const Client& client = Shared<Client>();
    return fmt::format("{}/ranking/index?gameid={}&userid={}&rankid={}", client.apiUrl, EscapeUrl(client.gameId),
                       EscapeUrl(client.userid), EscapeUrl(rankId));
}
