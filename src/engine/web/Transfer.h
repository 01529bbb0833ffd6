#pragma once

#include <memory>

#include <curl/curl.h>

namespace engine {

class Connections;
class WebRequest;

/// libcurl's side of one `WebRequest`, from sending to the answer. Destroying it earlier aborts the request.
class Transfer {
public:
    explicit Transfer(WebRequest& request);
    ~Transfer();
    Transfer(const Transfer&) = delete;

    /// Hands the outcome to the request, which then destroys this.
    void Finish(CURLcode result);

private:
    void SetPolicy();
    void SetHeaders();
    void SetBody();
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    WebRequest& _request;
    std::shared_ptr<Connections> _connections;
    CURL* _curl;
    curl_slist* _headers = nullptr;
    curl_mime* _form = nullptr;
    bool _isCut = false;  ///< The answer was longer than the call allows.
};

}  // namespace engine
