#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace engine {

using WebFields = OrderedMap<std::string, std::string>;

/// Named fields and files, sent as multipart form data.
struct WebForm {
    struct Part {
        std::string Name;
        std::string Bytes;
        std::string FileName;     ///< Empty for a plain field.
        std::string ContentType;  ///< May be empty.
    };

    std::vector<Part> Parts;
};

/// What to ask of a server. It is a POST when it has a body or a form, and a GET otherwise.
struct WebCall {
    static WebCall Get(std::string url);
    static WebCall Post(std::string url, std::string body, WebFields headers);
    /// A URL-encoded form.
    static WebCall PostFields(std::string url, const WebFields& fields);
    static WebCall PostForm(std::string url, WebForm form);
    /// Reads a local file. No other call follows a "file:" address.
    static WebCall File(const std::filesystem::path& path);

    std::string Url;
    WebFields Headers;
    std::optional<std::string> Body;
    std::optional<WebForm> Form;
    int TimeoutSeconds = 0;  ///< In real time; none when zero or less.
    /// A longer answer is cut short and ends as a network error; none when zero.
    std::size_t MostBodyBytes = 0;
    bool IsLocalFile = false;
};

/// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string EscapeUrl(std::string_view text, std::string_view keep = "");
/// Percent-encodes only what cannot stand anywhere in an address: blanks, control characters and non-ASCII bytes.
std::string EscapeAddress(std::string_view url);

}  // namespace engine
