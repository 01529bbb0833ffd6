/*
 * Words the outcome of a request and gives out its body, which is withheld as soon as one of the
 * header's error tests holds.
 */
#include "framework/net/HttpResponse.h"

#include <fmt/core.h>

namespace Pellory {

std::string HttpResponse::ErrorMessage() const {
    if (IsHttpError()) return fmt::format("Http Error: {0}, Message: {1}", ResponseCode(), Request->Error());
    if (!IsAnyError()) return "";
    // The null test must come first, since a missing request also counts as a network error and
    // has no text to ask for.
    const std::string why = !Request ? "No Network" : IsNetworkError() ? Request->Error() : "File crc check failed";
    return fmt::format("Network Error: {0}, Message: {1}", ResponseCode(), why);
}

std::optional<std::string> HttpResponse::Text() const {
    if (IsAnyError()) return std::nullopt;
    return Request->Body();
}

std::optional<std::vector<std::uint8_t>> HttpResponse::Data() const {
    if (IsAnyError()) return std::nullopt;
    return std::vector<std::uint8_t>(Request->Body().begin(), Request->Body().end());
}

}  // namespace Pellory
