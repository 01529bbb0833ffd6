/*
 * Checks the names and values that go into a call's headers before a transfer is made for it; a
 * call that breaks the rule comes back already done, with its error set.
 */
#include "engine/web/WebRequest.h"

#include "engine/web/Transfer.h"

namespace engine {

namespace {

bool BreaksLine(std::string_view text) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the set; a plain literal would end in front of it.
    return text.find_first_of("\r\n\0"sv) != std::string_view::npos;
}

bool HasBrokenHeader(const WebCall& call) {
    const auto inHeader = [](const auto& header) { return BreaksLine(header.first + header.second); };
    const auto inPart = [](const WebForm::Part& part) {
        return BreaksLine(part.Name + part.FileName + part.ContentType);
    };
    return std::ranges::any_of(call.Headers, inHeader) || (call.Form && std::ranges::any_of(call.Form->Parts, inPart));
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Send(WebCall call) {
    const auto request = std::make_shared<WebRequest>(std::move(call));
    if (HasBrokenHeader(request->_call)) {
        request->_isDone = true;
        request->_isNetworkError = true;
        request->_error = "A header holds a line break";
    } else {
        request->_transfer = std::make_unique<Transfer>(*request);
    }
    return request;
}

WebRequest::WebRequest(WebCall call) : _call(std::move(call)) {}

// Defined here, where `Transfer` is a complete type, which the `unique_ptr` needs to delete it.
WebRequest::~WebRequest() = default;

}  // namespace engine
