/*
 * Turns a reply body or a failed request into one PelloryHttpResponse, so that callers need only
 * test its code.
 */
#include "services/uploader/PelloryHttpResponse.h"

#include "framework/net/HttpResponse.h"
#include "services/bridge/SdkAnswers.h"

namespace Pellory {

PelloryHttpResponse PelloryHttpResponse::Read(std::string_view text, int specSuccessCode) {
    const engine::Json reply = engine::TryParseJson(text);
    const std::optional<int> code = SdkAnswers::Number(reply, "resultCode");
    // A body without a numeric resultCode counts as unreadable, and its text goes into the
    // message.
    if (!code) return {false, kUnreadable, fmt::format("Can not parse json from {}", text), nullptr, specSuccessCode};
    return {false, *code, SdkAnswers::Text(reply, "resultMessage"), SdkAnswers::Data(reply), specSuccessCode};
}

PelloryHttpResponse ConvertToPelloryHttpResponse(const HttpResponse& response, int specSuccessCode) {
    if (!response.IsAnyError()) return PelloryHttpResponse::Read(*response.Text(), specSuccessCode);
    // No request gives -1, a request with status 0 gives -2, and a real status such as 404 is
    // kept.
    const int status = response.Request ? static_cast<int>(response.ResponseCode()) : PelloryHttpResponse::kOffline;
    const int code = status == 0 ? PelloryHttpResponse::kNoAnswer : status;
    return {true, code, response.ErrorMessage(), nullptr, specSuccessCode};
}

}  // namespace Pellory
