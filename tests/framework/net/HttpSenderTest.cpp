/*
 * Runs HttpSender against servers on the loopback address and checks what a caller learns from
 * each response. A test passes Keep as its callback, and Await steps the host until the answer is
 * in Response, then takes it out. The LoopbackServer records what it received, so both ends of an
 * exchange can be compared. GarblingServer stands in where the reply must not be HTTP at all.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/scene/GameObject.h"
#include "framework/net/HttpHelper.h"
#include "framework/net/HttpSender.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace Pellory;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// A server on a free port of this machine that answers its first caller with something that is not HTTP.
class GarblingServer {
public:
    GarblingServer() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // Port 0 lets the system choose a free port.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* place = reinterpret_cast<sockaddr*>(&address);
        // The order matters: getsockname can report the chosen port only after bind, and it
        // overwrites the 0 in `address`.
        if (bind(_socket, place, length) != 0 || listen(_socket, 1) != 0 || getsockname(_socket, place, &length) != 0) {
            ADD_FAILURE() << "Cannot listen on this machine";
        }
        _port = ntohs(address.sin_port);
        // The socket is already listening, so a client that connects before this thread reaches
        // accept waits in the queue. The thread gets a copy of the descriptor and does not touch
        // the object.
        _answering = std::jthread([socket = _socket] {
            const int caller = accept(socket, nullptr, nullptr);
            if (caller < 0) return;
            std::array<char, 4096> request{};
            // Holds "200 OK", a blank line and a plausible body, so that a lenient parser could
            // mistake it for a good answer.
            constexpr std::string_view kGarble = "<html>200 OK\r\n\r\nfine";
            if (read(caller, request.data(), request.size()) > 0 && write(caller, kGarble.data(), kGarble.size()) < 0)
                ADD_FAILURE() << "Cannot answer";
            // The reply states no length, so closing the connection is what ends it.
            close(caller);
        });
    }
    ~GarblingServer() {
        // On Linux this wakes an accept that is still waiting. The jthread joins when the members
        // are destroyed, after this body, and would otherwise wait for ever if nobody had called.
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/ok", _port); }

private:
    int _socket;
    int _port = 0;
    std::jthread _answering;
};

class Http : public EngineTest {
protected:
    Http() { Server.Answer("/ok", "fine"); }

    // Empties Response as it returns it, so that the next Await waits for a new answer and cannot
    // hand out the old one. If no answer came, value() throws after the failed expectation.
    HttpResponse Await() {
        EXPECT_TRUE(StepUntil(Host, [this] { return Response.has_value(); }));
        return std::exchange(Response, std::nullopt).value();
    }
    // Uses the default sender, which needs a full address, whereas Sender already holds the
    // server's and takes paths.
    HttpResponse Get(const std::string& url, int timeoutSeconds = -1) {
        HttpSender::DefaultInstance().HttpGet(nullptr, url, {}, Keep, timeoutSeconds);
        return Await();
    }
    // Waits for the answer first, so that the newest recorded request is the one just sent. With
    // no request recorded, at() throws.
    LoopbackServer::Request Received() {
        EXPECT_EQ(Await().Text(), "fine");
        return Server.Requests().at(Server.Requests().size() - 1);
    }

    LoopbackServer Server;
    // Must stay below Server, whose address it takes when it is constructed.
    HttpSender Sender{Server.Url()};
    std::optional<HttpResponse> Response;
    HttpSender::Callback Keep = [this](const HttpResponse& response) { Response = response; };
};

TEST_F(Http, GetsAnAnswerToItsQuery) {
    Sender.HttpGet(nullptr, "/ok", {{"b", "x y"}, {"a", "1"}}, Keep);
    HttpResponse response = Await();
    EXPECT_EQ(response.ResponseCode(), 200);
    EXPECT_EQ(response.Text(), "fine");
    EXPECT_EQ(response.ErrorMessage(), "");
    // The call keeps the address as written, with its space; only the request on the wire has it
    // as %20. The fields stay in the order given, b before a.
    EXPECT_EQ(response.Request->Call().Url, Server.Url("/ok?b=x y&a=1"));
    EXPECT_EQ(Server.Requests().at(0).Target, "/ok?b=x%20y&a=1");

    // Marking the answer as damaged withdraws its data and turns a successful 200 into an error
    // message.
    response.IsCrcError = true;
    EXPECT_EQ(response.Data(), std::nullopt);
    EXPECT_EQ(response.ErrorMessage(), "Network Error: 200, Message: File crc check failed");
}

TEST_F(Http, PostsEveryKindOfBody) {
    // The name and the value contain the separators of a form, a space, a plus and a character
    // outside ASCII, all of which must survive encoding and decoding.
    Sender.HttpPost(nullptr, "/ok", HttpSender::Fields{{"a&b", "1=2 +金"}}, Keep);
    EXPECT_THAT(Received().Fields, ElementsAre(Pair("a&b", "1=2 +金")));

    // The length 2 is given because the content starts with a zero byte, where a plain literal
    // would end.
    Sender.HttpPost(nullptr, "/ok", engine::WebForm{{{"name", "Ann"}, {"save", {"\0\1", 2}, "save.bin"}}}, Keep);
    EXPECT_THAT(Received().Fields, ElementsAre(Pair("name", "Ann"), Pair("save", std::string("\0\1", 2))));

    // A string is sent as the query of the address, and no body follows it.
    Sender.HttpPost(nullptr, "/ok", std::string("a=1"), Keep);
    LoopbackServer::Request request = Received();
    EXPECT_EQ(request.Method + " " + request.Target + request.Body, "POST /ok?a=1");

    // Raw bytes go out unchanged, with the zero byte inside, and are labelled as JSON.
    Sender.HttpPost(nullptr, "/ok", HttpSender::Bytes{'{', 0, '}'}, Keep);
    request = Received();
    EXPECT_EQ(request.Body, std::string("{\0}", 3));
    EXPECT_EQ(request.Headers["Content-Type"], "application/json");

    Sender.HttpPostWithHeader(nullptr, "/ok", {}, Keep, -1, {{"X-Side", "blue"}});
    EXPECT_EQ(Received().Headers["X-Side"], "blue");
}

TEST_F(Http, TellsAMissingPageFromASilentServer) {
    const HttpResponse missing = Get(Server.Url("/missing"));
    // A server that answers with 404 is an HTTP error and keeps its code; one that never answers
    // is a network error with code 0. The two flags exclude each other here.
    EXPECT_TRUE(missing.IsHttpError() && !missing.IsNetworkError());
    EXPECT_EQ(missing.Text(), std::nullopt);
    EXPECT_THAT(missing.ErrorMessage(), testing::StartsWith("Http Error: 404, Message: "));

    Server.Stall("/slow");
    // The timeout of one second is what ends this call, as the server holds the request back.
    const HttpResponse late = Get(Server.Url("/slow"), 1);
    EXPECT_TRUE(late.IsNetworkError() && !late.IsHttpError());
    EXPECT_THAT(late.ErrorMessage(), testing::StartsWith("Network Error: 0, Message: Timeout"));
}

TEST_F(Http, TakesAGarbledReplyForAFailure) {
    GarblingServer server;
    const HttpResponse garbled = Get(server.Url());
    EXPECT_TRUE(garbled.IsNetworkError());
    EXPECT_EQ(garbled.Text(), std::nullopt);
    EXPECT_THAT(garbled.ErrorMessage(), testing::StartsWith("Network Error: 0, Message: "));
}

TEST_F(Http, DropsAnAnswerLongerThanItsBound) {
    // The bound itself is still allowed: an answer of exactly that size arrives whole, and one
    // byte more turns the call into a network error without text and logs a warning.
    Server.Answer("/most", std::string(HttpSender::kMostAnswerBytes, '7'));
    EXPECT_EQ(Get(Server.Url("/most")).Text().value_or("").size(), HttpSender::kMostAnswerBytes);

    Server.Answer("/more", std::string(HttpSender::kMostAnswerBytes + 1, '7'));
    const HttpResponse more = Get(Server.Url("/more"));
    EXPECT_TRUE(more.IsNetworkError());
    EXPECT_FALSE(more.Text().has_value());
    EXPECT_THAT(more.ErrorMessage(), HasSubstr("longer than"));
    EXPECT_THAT(Host.Logged(engine::LogLevel::Warning), ElementsAre(HasSubstr("longer than")));
}

TEST_F(Http, CompletesAtOnceWhenOffline) {
    Host.IsOnline = false;
    // Without a callback the offline path must simply return.
    Sender.HttpGet(nullptr, "/ok", {}, nullptr);
    Sender.HttpGet(nullptr, "/ok", {}, Keep);
    // Read without a step in between, because the callback has already run inside HttpGet.
    EXPECT_EQ(Response.value().ErrorMessage(), "Network Error: -1, Message: No Network");
}

TEST_F(Http, TwoThreadsAskingFirstShareOneSender) {
    std::array<HttpSender*, 2> seen{};
    std::jthread other([&] { seen[1] = &HttpSender::DefaultInstance(); });
    seen[0] = &HttpSender::DefaultInstance();
    // The other thread writes `seen[1]`, so it must have finished before the two are compared.
    other.join();
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(Http, TrustsACertificateOnlyWhenItVerifies) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    secure.Answer("/ok", "secret");
    // The certificate is not yet known, so the call fails before any request reaches the server.
    EXPECT_THAT(Get(secure.Url("/ok")).ErrorMessage(), HasSubstr("certificate"));

    engine::App().Settings.Set("web.caFile", secure.CertificateFile());
    std::string otherName = secure.Url("/ok");
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
    EXPECT_THAT(Get(otherName).ErrorMessage(), HasSubstr("certificate"));
    // Neither refused call got as far as a request; only the next one, with a known certificate
    // and the right host, does.
    EXPECT_THAT(secure.Requests(), IsEmpty());
    EXPECT_EQ(Get(secure.Url("/ok")).Text(), "secret");
}

TEST_F(Http, NeitherSmugglesAHeaderNorReadsAFile) {
    // The value would end its header line and begin a second one. The sender refuses the whole
    // request, so the server sees nothing.
    Sender.HttpPostWithHeader(nullptr, "/ok", {}, Keep, -1, {{"X-Side", "blue\r\nX-Admin: yes"}});
    EXPECT_THAT(Await().ErrorMessage(), HasSubstr("line break"));
    EXPECT_THAT(Server.Requests(), IsEmpty());
    EXPECT_TRUE(Get("file://" + (Host.Device().AssetFolder / "settings.json").string()).IsNetworkError());
}

TEST_F(Http, DropsARequestWithItsHolderOrItsApplication) {
    auto& holder = engine::GameObject::Create("Window").AddComponent<engine::Component>();
    Sender.HttpGet(holder, "/ok", {}, [](const HttpResponse&) { ADD_FAILURE() << "Its holder is gone"; });
    // Destroyed before the host steps, so the answer finds its holder gone and the callback must
    // not run.
    holder.Owner().DestroyImmediate();
    Server.Stall("/slow");
    Sender.HttpGet(nullptr, "/slow", {}, [](const HttpResponse&) { ADD_FAILURE() << "Its run is over"; });
    // Waiting for another answer gives the dropped request time in which its callback would have
    // shown up.
    EXPECT_EQ(Get(Server.Url("/ok")).Text(), "fine");
    // The stalled request is still open here and must end with its run; the default sender then
    // has to work in the new one.
    Restart();
    EXPECT_EQ(Get(Server.Url("/ok")).Text(), "fine");
}

TEST_F(Http, OpensOnlyAbsoluteAddressesAndKeepsATitleInTheSubject) {
    // The ampersand and the equals sign are escaped, so "bcc=x" stays part of the subject and does
    // not become a field of its own.
    HttpHelper::SenMail("help@example.org", "Gold &bcc=x");
    // The scheme is put in lower case and the space is escaped, while the %20 that is already
    // there is not escaped again.
    HttpHelper::OpenUrl("HTTPS://example.org/a b?c=%20");
    EXPECT_ANY_THROW(HttpHelper::OpenUrl("--help"));
    EXPECT_THAT(Host.OpenedUrls,
                ElementsAre("mailto:help@example.org?subject=Gold%20%26bcc%3Dx", "https://example.org/a%20b?c=%20"));
}

}  // namespace
