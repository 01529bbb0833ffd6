#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/net/HttpResponse.h"

namespace Pellory {

/// Sends one request to `BaseUrl` + `switcher` and calls back once, in the frame after the answer; offline it calls
/// back at once. The request is dropped when its `holder`, which may be null, is destroyed or switched off first. A
/// time-out of zero or less is none. An answer longer than `kMostAnswerBytes` is dropped with a warning and ends as a
/// network error.
class HttpSender {
public:
    /// Far more than the game's longest answer, a reply of the publisher's server, and little memory for a phone.
    static constexpr std::size_t kMostAnswerBytes = std::size_t{1} << 20;

    using Holder = engine::Ref<engine::Component>;
    using Fields = engine::WebFields;
    using Bytes = std::vector<std::uint8_t>;
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpSender(std::string baseUrl = "") : BaseUrl(std::move(baseUrl)) {}
    /// The shared sender, whose base is empty. Any thread may be the first to ask for it.
    static HttpSender& DefaultInstance();

    /// "a=1&b=2", with nothing escaped.
    static std::string HttpArgsJoin(const Fields& form);

    /// The form is the query, joined by `HttpArgsJoin`.
    void HttpGet(Holder holder, const std::string& switcher, const Fields& form, Callback onCompleted,
                 int timeoutSeconds = -1) const;
    /// A URL-encoded form.
    void HttpPost(Holder holder, const std::string& switcher, const Fields& form, Callback onCompleted,
                  int timeoutSeconds = -1) const;
    /// A form that may hold files.
    void HttpPost(Holder holder, const std::string& switcher, const engine::WebForm& form, Callback onCompleted,
                  int timeoutSeconds = -1) const;
    /// An empty body, with `formArgsString` as the query.
    void HttpPost(Holder holder, const std::string& switcher, const std::string& formArgsString, Callback onCompleted,
                  int timeoutSeconds = -1) const;
    /// A raw body.
    void HttpPost(Holder holder, const std::string& switcher, const Bytes& buffer, Callback onCompleted,
                  int timeoutSeconds = -1, const std::string& contentType = "application/json") const;
    void HttpPostWithHeader(Holder holder, const std::string& switcher, const Bytes& buffer, Callback onCompleted,
                            int timeoutSeconds = -1, const Fields& headerToBuild = {}) const;

    std::string BaseUrl;
};

}  // namespace Pellory
