#pragma once

#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"

/// How requests to the publisher's server are signed and its answers read.
namespace ServerProtocol {

/// The error of an answer that says nothing usable.
inline constexpr char kOtherError[] = "其他";

std::string Sign(const engine::Json& body, const std::string& secret);

struct Answer {
    int Code = -1;
    std::string Error;  ///< Empty on success.
    std::string Text;
};

/// Checks an answer and, when given a key, deciphers its "data". Never throws.
Answer ReadAnswer(std::string_view text, std::string_view key = "");

}  // namespace ServerProtocol
