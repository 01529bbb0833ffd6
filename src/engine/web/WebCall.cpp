/*
 * Describes web requests as plain values and does the percent-encoding for them; nothing is sent
 * here. The factory methods fill in just what their kind of call needs, and the presence of a body
 * or a form decides how it is sent. `EscapeUrl` encodes single names and values, `EscapeAddress` a
 * whole address.
 */
#include "engine/web/WebCall.h"

#include <fmt/core.h>

namespace engine {

WebCall WebCall::Get(std::string url) {
    return {.Url = std::move(url)};
}

WebCall WebCall::Post(std::string url, std::string body, WebFields headers) {
    return {.Url = std::move(url), .Headers = std::move(headers), .Body = std::move(body)};
}

WebCall WebCall::PostFields(std::string url, const WebFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Escaping comes before joining, so a "&" or "=" inside a value cannot split it: a = "1 2"
        // and b = "x&y" give "a=1%202&b=x%26y".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return Post(std::move(url), std::move(body), {{"Content-Type", "application/x-www-form-urlencoded"}});
}

WebCall WebCall::PostForm(std::string url, WebForm form) {
    return {.Url = std::move(url), .Form = std::move(form)};
}

WebCall WebCall::File(const std::filesystem::path& path) {
    return {.Url = "file://" + EscapeUrl(std::filesystem::absolute(path).string(), "/"), .IsLocalFile = true};
}

std::string EscapeUrl(std::string_view text, std::string_view keep) {
    constexpr std::string_view kUnreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos || keep.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9". The cast keeps the number
            // between 0 and 255, which fits two digits.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

std::string EscapeAddress(std::string_view url) {
    // "%" is kept so that an address that is already encoded is not encoded twice: "%20" stays as
    // it is and does not become "%2520".
    return EscapeUrl(url, ":/?#[]@!$&'()*+,;=%");
}

}  // namespace engine
