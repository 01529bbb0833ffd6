/*
 * Tests the services twin, which sends signed JSON requests to a loopback server and reports the
 * answers through the manager's events. Serve checks the signature of each request before it gives
 * out data, so a test that receives its data has also proved the signing. A test calls the twin
 * first and then Await, which steps frames until the event has fired. The login, its session,
 * deciphering and the error replies are covered, and ReadAnswer is tried alone at the end.
 */
#include <set>

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/crypto/Crypto.h"
#include "services/server/BraskenMobileServicesEditor.h"
#include "services/server/ServerProtocol.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace testing;

namespace {

using Twin = BraskenMobileServicesEditor;

constexpr char kSecret[] = "8bytekey-and-more";

// Rebuilds the signature from the body. The secret and all values except sign are sorted as text,
// joined with & and hashed with MD5 into upper case hex. Values 42 and 10 give
// 10&42&8bytekey-and-more. Field names play no part, and the multiset keeps equal values that a
// set would merge. A body without a sign compares as empty and fails.
bool IsSigned(Json body) {
    const std::string sign = body.value("sign", "");
    body.erase("sign");
    std::multiset<std::string> values{kSecret};
    for (const Json& value : body) values.insert(value.is_string() ? value.get<std::string>() : value.dump());
    return sign == ToHex(Md5(fmt::format("{}", fmt::join(values, "&"))), LetterCase::Upper);
}

class ServerTwin : public EngineTest {
protected:
    // The address, game id and secret are set before InitManager, so the manager starts out
    // configured.
    ServerTwin() {
        App().Settings.Set("publisher.url", Server.Url());
        App().Settings.Set("publisher.gameId", "game-7");
        App().Settings.Set("publisher.gameSecret", kSecret);
        Twin::InitManager();
    }

    /// Answers a request that is properly signed with `data`, and any other with the error for that.
    void Serve(const std::string& path, Json data) {
        Server.Respond(path, [data](const LoopbackServer::Request& request) {
            return Json{{"code", IsSigned(ParseJson(request.Body)) ? 200 : 4003}, {"data", data}}.dump();
        });
    }

    // Takes the event as a pointer to member, so one helper serves each kind of answer. The
    // handler is set after the request has gone out, which works because the answer is delivered
    // in a later frame.
    Json Await(SdkEvent BraskenMobileServicesManger::*event) {
        Json answer;
        (BraskenMobileServicesManger::Instance().*event).Set([&](const std::string& text) {
            answer = ParseJson(text);
        });
        EXPECT_TRUE(StepUntil(Host, [&] { return !answer.is_null(); }));
        return answer;
    }

    // The event's data field is itself JSON text, so it is parsed a second time to reach the data
    // inside.
    static Json DataOf(const Json& answer) { return ParseJson(answer["data"].get<std::string>())["data"]; }

    LoopbackServer Server;
};

TEST_F(ServerTwin, LogsInAndSpeaksForThatUserWithoutLoggingASecret) {
    Serve("/api/User/Login", {{"tokenid", "the-token"}, {"userid", 42}});
    Serve("/api/User/UploadScore", "ranked");
    Serve("/api/User/Sync", "lID1bNse2oqKuzAzHCX/YQ==");

    Twin::_userLogin("the-mark", "3", "Zoë", "");
    EXPECT_EQ(Await(&BraskenMobileServicesManger::UserLoginResponsesEvent)["code"], 1);
    Twin::_userUploadScore(10, "tenth", "weekly");
    EXPECT_EQ(DataOf(Await(&BraskenMobileServicesManger::UserUploadScoreResponsesEvent)), "ranked");
    // Copied now, because the sync below adds another request and would no longer leave this one
    // last.
    const LoopbackServer::Request upload = Server.Requests().back();
    Twin::_userSync("", 11);
    EXPECT_EQ(DataOf(Await(&BraskenMobileServicesManger::UserSyncResponsesEvent)), "for the user");

    const Json body = ParseJson(upload.Body);
    EXPECT_EQ(upload.Headers.at("Content-Type"), "application/json;charset=utf-8");
    // Fixes the order of the fields as well as their values. The user id came from the login as
    // the number 42 and is sent as text.
    EXPECT_THAT(upload.Body, StartsWith(R"({"userid":"42","token":"the-token","gameid":"game-7","nonce":")"));
    EXPECT_THAT(upload.Body, HasSubstr(R"("rankingid":"weekly","score":10,"info":"tenth","sign":")"));
    for (const std::string& secret : std::vector<std::string>{kSecret, "the-mark", "the-token", body["sign"]}) {
        EXPECT_THAT(Host.Logged(LogLevel::Info), Each(Not(HasSubstr(secret))));
    }
}

TEST_F(ServerTwin, ALoginThatNamesNoSessionFailsAndKeepsTheOneBefore) {
    Serve("/api/User/Login", {{"tokenid", "the-token"}, {"userid", 42}});
    Twin::_userLogin("the-mark", "3", "", "");
    Await(&BraskenMobileServicesManger::UserLoginResponsesEvent);

    // Six replies that carry a good code but no usable session: not an object, empty, user id
    // missing, token an array, user id null, and both texts empty.
    for (const Json& data :
         {Json("session"), Json::object(), Json{{"tokenid", "other"}}, Json{{"tokenid", {"other"}}, {"userid", 7}},
          Json{{"tokenid", "other"}, {"userid", nullptr}}, Json{{"tokenid", ""}, {"userid", ""}}}) {
        Serve("/api/User/Login", data);
        Twin::_userLogin("the-mark", "3", "", "");
        EXPECT_EQ(Await(&BraskenMobileServicesManger::UserLoginResponsesEvent), Json({{"code", 2}, {"data", "其他"}}))
            << data;
    }
    Serve("/api/User/Heartbeat", "beat");
    Twin::_userHeartbeat();
    Await(&BraskenMobileServicesManger::UserHeartbeatResponsesEvent);
    // The heartbeat still carries the first login's user and token, so none of the failed replies
    // replaced even a part of the session.
    EXPECT_THAT(Server.Requests().back().Body, StartsWith(R"({"userid":"42","token":"the-token",)"));
}

TEST_F(ServerTwin, DeciphersTheGamesAnswers) {
    Serve("/api/Config/Sync", "hYZOoCpREU4FvNxn1UFDSQ==");
    Twin::_configSync("11", 10);
    EXPECT_EQ(DataOf(Await(&BraskenMobileServicesManger::ConfigSyncResponsesEvent)), "for the game");
    // This request opens with the version fields and needs no login before it, unlike the user
    // calls, which open with the user id and token.
    EXPECT_THAT(Server.Requests().back().Body, StartsWith(R"({"appVer":"0","lastVer":0,"nonce":")"));
}

TEST_F(ServerTwin, WithTheWrongSecretHearsTheServersError) {
    // Only the client's secret changes. The server still checks with kSecret, so it answers 4003,
    // which reaches the game as code 2 with the text for a wrong signature.
    App().Settings.Set("publisher.gameSecret", "another secret");
    Serve("/api/User/GetUserRank", "first");
    Twin::_userGetUserRank("weekly");
    EXPECT_EQ(Await(&BraskenMobileServicesManger::UserGetUserRankResponsesEvent),
              Json({{"code", 2}, {"data", "错误的签名"}}));
}

TEST_F(ServerTwin, UnconfiguredSaysSoOnceAndSendsNothing) {
    App().Settings.Set("publisher.gameId", "");
    // Called twice to show that the error is logged once and not per request.
    Twin::_userHeartbeat();
    Twin::_userHeartbeat();
    Host.Step(5);
    EXPECT_THAT(TakeErrors(), ElementsAre("没有配置KelvaneService配置"));
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST(ServerAnswer, ThatCannotBeReadIsAFailure) {
    // Covers text that is no JSON object, codes that are no number or not 200, and data that
    // cannot be deciphered. All of them end in the same general error.
    for (const char* text : {"", "<html>", "[200]", R"({"code":[200]})", R"({"code":500})",
                             R"({"code":200,"data":"?"})", R"({"code":200,"data":"AAAA"})"}) {
        EXPECT_EQ(ServerProtocol::ReadAnswer(text, "8bytekey").Error, "其他") << text;
    }
}

}  // namespace
