#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/HeadlessHost.h"

/// A real web server on a free port of this machine. It answers 404 until told otherwise, and keeps what it was asked.
class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    struct Request {
        std::string Method;
        std::string Path;
        std::string Target;  ///< The path and the query, as they were sent.
        std::map<std::string, std::string> Headers;
        std::map<std::string, std::string> Fields;  ///< Of the query and of a form, decoded.
        std::string Body;
    };

    /// Over HTTPS it shows a certificate of its own making, which verifies only once the setting "web.caFile" names
    /// `CertificateFile`.
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123/path".
    std::string Url(const std::string& path = "") const;
    std::filesystem::path CertificateFile() const;

    /// What a GET or POST of `path` gets from now on.
    void Answer(const std::string& path, std::string body, int status = 200);
    /// Has `respond` work out the body of each answer. It runs on a thread of the server, one call at a time.
    void Respond(const std::string& path, std::function<std::string(const Request&)> respond);
    /// Takes requests for `path` and leaves them waiting.
    void Stall(const std::string& path);
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Runs frames, leaving the network a moment of real time between them, until `isDone` holds. False when it gives up.
[[nodiscard]] bool StepUntil(host::HeadlessHost& host, const std::function<bool()>& isDone);
