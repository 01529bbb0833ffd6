/*
 * Runs a web server on a thread of its own, so that tests can make real requests to this machine.
 * Each request goes through State::Serve, which records it and looks up the reply for its path
 * under one mutex; Answer, Respond, Stall and Requests take the same mutex from the test's thread.
 * The handlers hold a plain pointer to the state, so the destructor wakes the stalled ones, stops
 * the server and joins the thread before the state goes. StepUntil lets a test run frames while it
 * waits for the network.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/EngineTest.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kAddress = "127.0.0.1";

/// Signs a certificate for `kAddress` with its own key, and writes it to `file` for those who want to trust it.
std::unique_ptr<httplib::Server> MakeSecureServer(const std::filesystem::path& file) {
    constexpr long kHour = 3600;
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // Valid from an hour ago until an hour from now, so it already holds when the first client
    // connects.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kAddress), -1, -1, 0);
    // Issuer and subject are the same name, which makes it self-signed: a client that has this
    // file as its authority can verify it.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, int (*)(BIO*)> output(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(output.get(), certificate.get());
    // The server's TLS context takes its own references to both, so the pointers here may let go
    // on return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// Reads the body of a POST. Left to itself, the library would refuse a URL-encoded form of more than 8 KB.
httplib::Request WithBody(httplib::Request request, const httplib::ContentReader& read) {
    // Where the next bytes go: the body at first, and then the content of whichever part began
    // last. The lambda append sees the change because it captures target by reference.
    std::string* target = &request.body;
    const auto append = [&](const char* bytes, std::size_t count) {
        target->append(bytes, count);
        return true;
    };
    const auto startPart = [&](const httplib::MultipartFormData& part) {
        // The files are in a multimap, whose elements stay put as others are added, so the pointer
        // holds while later parts arrive.
        target = &request.files.emplace(part.name, part)->second.content;
        return true;
    };
    request.is_multipart_form_data() ? read(startPart, append) : read(append);
    // A handler that reads the content itself gets a form unparsed. Parsing it here puts its
    // fields into the same params as those of the query, where Serve finds them.
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        httplib::detail::parse_query_text(request.body, request.params);
    }
    return request;
}

}  // namespace

struct LoopbackServer::State {
    struct Reply {
        std::string Body;
        int Status = 404;
        bool Stalls = false;
        std::function<std::string(const Request&)> Respond;
    };

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Held while Respond's function runs too, which gives one call at a time. That function
        // must not call Answer, Requests or the like on this server, since the mutex is not
        // recursive and it would wait for itself.
        std::unique_lock lock(Mutex);
        Request& kept = Requests.emplace_back(Request{request.method,
                                                      request.path,
                                                      request.target,
                                                      {request.headers.begin(), request.headers.end()},
                                                      {request.params.begin(), request.params.end()},
                                                      request.body});
        // Of parts with the same name the last one stays, and a part replaces a query field of its
        // name.
        for (const auto& [name, part] : request.files) kept.Fields[name] = part.content;
        // An unknown path gets a default reply here, hence the 404. It is a copy, so a change made
        // while this request stalls does not reach it.
        const Reply reply = Replies[request.path];
        // The wait releases the mutex, so other requests are still served. Nothing but the
        // destructor ends it.
        if (reply.Stalls) Closing.wait(lock, [this] { return IsClosing; });
        response.status = reply.Status;
        response.set_content(reply.Respond ? reply.Respond(kept) : reply.Body, "text/plain");
    }

    TempFolder Folder;
    std::unique_ptr<httplib::Server> Server;
    std::string Root;
    std::thread Thread;

    std::mutex Mutex;
    std::condition_variable Closing;
    bool IsClosing = false;
    std::map<std::string, Reply> Replies;
    std::vector<Request> Requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : _state(std::make_unique<State>()) {
    const bool isSecure = scheme == Scheme::Https;
    _state->Server = isSecure ? MakeSecureServer(CertificateFile()) : std::make_unique<httplib::Server>();
    httplib::Server& server = *_state->Server;
    // The state lives on the heap, so this pointer stays valid even if the LoopbackServer object
    // were to move.
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, _state.get());
    server.Post(".*", [serve](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) { serve(WithBody(request, read), response); });
    // A connection that is kept alive would hold up the destructor.
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);

    // Binding before the thread starts makes the port known for Root.
    const int port = server.bind_to_any_port(kAddress);
    if (port < 0) engine::Fail("Cannot listen on {}", kAddress);
    _state->Root = fmt::format("{}://{}:{}", isSecure ? "https" : "http", kAddress, port);
    // Listening blocks until stop is called, so it needs its own thread. The loop below holds the
    // constructor until the server runs, so that a test can connect at once and an early
    // destructor has something to stop.
    _state->Thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(_state->Mutex);
        // Set under the mutex, so that a handler between its check and its wait cannot miss the
        // wake-up.
        _state->IsClosing = true;
    }
    _state->Closing.notify_all();
    _state->Server->stop();
    // Listening ends only when the handlers have returned, so the stalled ones had to be woken
    // first.
    _state->Thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return _state->Root + path;
}

std::filesystem::path LoopbackServer::CertificateFile() const {
    return _state->Folder.Path / "certificate.pem";
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(_state->Mutex);
    // Replaces the whole reply, so an earlier Respond or Stall for the path is forgotten.
    _state->Replies[path] = {std::move(body), status};
}

void LoopbackServer::Respond(const std::string& path, std::function<std::string(const Request&)> respond) {
    const std::lock_guard lock(_state->Mutex);
    _state->Replies[path] = {.Status = 200, .Respond = std::move(respond)};
}

void LoopbackServer::Stall(const std::string& path) {
    const std::lock_guard lock(_state->Mutex);
    // Changes the flag alone; the body and status set before remain, and without any the status is
    // 404.
    _state->Replies[path].Stalls = true;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->Requests;
}

bool StepUntil(host::HeadlessHost& host, const std::function<bool()>& isDone) {
    // With at least 1 ms of sleep in each, this gives up after no less than 30 seconds.
    constexpr int kMostFrames = 30'000;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        // Asked before each frame, so a condition that already holds costs no frame.
        if (isDone()) return true;
        std::this_thread::sleep_for(1ms);
        host.Step();
    }
    return false;
}
