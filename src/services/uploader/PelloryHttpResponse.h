#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Pellory {

class HttpResponse;

/// A reply of the operations-data server.
struct PelloryHttpResponse {
    static constexpr int kOffline = -1;
    static constexpr int kNoAnswer = -2;
    static constexpr int kUnreadable = -3;

    /// Never throws.
    static PelloryHttpResponse Read(std::string_view text, int specSuccessCode);

    bool IsAnyError() const { return resultCode != specSuccessCode; }

    bool IsHttpError = false;
    int resultCode = 0;  ///< The server's own, an HTTP status, or one of the constants above.
    std::string errorMessage;
    engine::Json JsonData;
    int specSuccessCode = 0;
};

PelloryHttpResponse ConvertToPelloryHttpResponse(const HttpResponse& response, int specSuccessCode);

}  // namespace Pellory
