#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/web/WebRequest.h"

namespace Pellory {

/// The outcome of one request of `HttpSender`.
class HttpResponse {
public:
    HttpResponse(engine::Ref<engine::Component> holder, std::shared_ptr<const engine::WebRequest> request)
        : Holder(std::move(holder)), Request(std::move(request)) {}

    /// The HTTP status; 0 when no answer came, and -1 when nothing was sent.
    std::int64_t ResponseCode() const { return Request ? Request->ResponseCode() : -1; }
    bool IsHttpError() const { return Request && Request->IsHttpError(); }
    bool IsNetworkError() const { return !Request || Request->IsNetworkError(); }
    bool IsAnyError() const { return IsHttpError() || IsNetworkError() || IsCrcError; }
    /// Empty when nothing failed.
    std::string ErrorMessage() const;

    /// The body; none after any error.
    std::optional<std::string> Text() const;
    std::optional<std::vector<std::uint8_t>> Data() const;

    engine::Ref<engine::Component> Holder;
    std::shared_ptr<const engine::WebRequest> Request;  ///< Null when the device was offline.
    bool IsCrcError = false;                            ///< Set by a caller who finds the body damaged.
};

}  // namespace Pellory
