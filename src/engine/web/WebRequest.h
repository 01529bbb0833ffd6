#pragma once

#include <memory>
#include <string>

#include "engine/web/WebCall.h"

namespace engine {

class Transfer;

/// A web request that runs while the frames go on, and is found done at the start of one. Letting go of it aborts it.
/// Certificates are verified, against the file of the setting "web.caFile" when there is one. A call with a line break
/// in a header is not sent and ends as a network error.
class WebRequest {
public:
    static std::shared_ptr<WebRequest> Send(WebCall call);

    explicit WebRequest(WebCall call);
    ~WebRequest();

    const WebCall& Call() const { return _call; }
    bool IsDone() const { return _isDone; }
    /// The HTTP status, or 0 when no answer came.
    long ResponseCode() const { return _responseCode; }
    /// No whole answer came: no connection, a time-out, a certificate that does not verify.
    bool IsNetworkError() const { return _isNetworkError; }
    bool IsHttpError() const { return !_isNetworkError && _responseCode >= 400; }
    /// Why it failed in either way; empty when it did not.
    const std::string& Error() const { return _error; }
    const std::string& Body() const { return _body; }

private:
    friend class Transfer;

    WebCall _call;
    std::unique_ptr<Transfer> _transfer;
    bool _isDone = false;
    bool _isNetworkError = false;
    long _responseCode = 0;
    std::string _error;
    std::string _body;
};

}  // namespace engine
