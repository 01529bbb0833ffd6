/*
 * Runs web requests through libcurl without blocking a frame. A `Transfer` sets up an easy handle
 * for its request and adds it to the shared multi handle, which `Poll` moves on once a frame.
 * Meanwhile `Receive` gathers the answer in the request, and at the end `Finish` fills in the
 * outcome and has the request destroy the transfer. The transfer keeps pointers into the request,
 * which therefore has to outlive it and keep its call unchanged.
 */
#include "engine/web/Transfer.h"

#include "engine/core/Application.h"
#include "engine/web/WebRequest.h"

namespace engine {

/// Moves all transfers on at the start of a frame. They share it, since they may outlive the application's hold on it.
class Connections : public Tracked {
public:
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        App().During(Phase::Deliver).Add({this, &Connections::Poll});
    }
    ~Connections() override {
        // The multi handle must go before libcurl itself is shut down. By then it is empty, since
        // a transfer removes its handle before it lets go of this object.
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Add(CURL* curl) {
        curl_multi_add_handle(_multi, curl);
        ++_count;
    }
    void Remove(CURL* curl) {
        // Removing a handle that is still busy aborts its transfer.
        curl_multi_remove_handle(_multi, curl);
        --_count;
    }

private:
    void Poll() {
        if (_count == 0) return;
        int left = 0;
        // Does what can be done at once and returns without waiting for the network, so an answer
        // usually takes several frames.
        curl_multi_perform(_multi, &left);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            // Gives back the `this` that the constructor stored with the handle.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Destroys the transfer and removes its handle, after which `message` is no longer
            // valid. The result is therefore passed by value, and nothing below reads the message.
            transfer->Finish(message->data.result);
        }
    }

    CURLM* _multi = nullptr;
    int _count = 0;
};

namespace {

struct Network {
    // The extra pointer is what transfers copy: it keeps the connections open for them after this
    // object is gone.
    std::shared_ptr<Connections> Open = std::make_shared<Connections>();
};

}  // namespace

// Members are initialised in the order of their declaration, so `_connections` has set libcurl up
// before `curl_easy_init` runs.
Transfer::Transfer(WebRequest& request)
    : _request(request), _connections(Shared<Network>().Open), _curl(curl_easy_init()) {
    if (!_curl) Fail("Cannot start a web request");
    // libcurl copies the text of this option, so a temporary will do.
    curl_easy_setopt(_curl, CURLOPT_URL, EscapeAddress(request.Call().Url).c_str());
    // libcurl now holds the address of this object, here and as the write data, so it must stay
    // where it is.
    curl_easy_setopt(_curl, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(_curl, CURLOPT_WRITEDATA, this);
    SetPolicy();
    SetHeaders();
    SetBody();
    // Comes last, when the handle is fully set up, because the next poll may start it.
    _connections->Add(_curl);
}

Transfer::~Transfer() {
    // The handle leaves the multi handle before it is freed, and the form and headers go last
    // because the handle refers to them. Both may be null, which libcurl accepts.
    _connections->Remove(_curl);
    curl_easy_cleanup(_curl);
    curl_mime_free(_form);
    curl_slist_free_all(_headers);
}

void Transfer::SetPolicy() {
    constexpr long kMostRedirects = 8;
    const WebCall& call = _request.Call();
    curl_easy_setopt(_curl, CURLOPT_PROTOCOLS_STR, call.IsLocalFile ? "file" : "http,https");
    curl_easy_setopt(_curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_curl, CURLOPT_MAXREDIRS, kMostRedirects);
    // A call that begins with "https:" may not be redirected to plain HTTP, while one that begins
    // with HTTP may move to either.
    curl_easy_setopt(_curl, CURLOPT_REDIR_PROTOCOLS_STR, call.Url.starts_with("https:") ? "https" : "http,https");
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(_curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes 0 as no limit, so negative settings are raised to it.
    curl_easy_setopt(_curl, CURLOPT_TIMEOUT, std::max<long>(call.TimeoutSeconds, 0));
    curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string authorities = App().Settings.Text("web.caFile");
    // Without the setting, libcurl keeps its default certificate authorities.
    if (!authorities.empty()) curl_easy_setopt(_curl, CURLOPT_CAINFO, authorities.c_str());
}

void Transfer::SetHeaders() {
    // The list is kept in a member because libcurl does not copy it. A name with a colon and no
    // value would instead remove libcurl's own header of that name.
    for (const auto& [name, value] : _request.Call().Headers) {
        // "Name;" is how libcurl spells a header without a value.
        _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(_curl, CURLOPT_HTTPHEADER, _headers);
}

void Transfer::SetBody() {
    const WebCall& call = _request.Call();
    if (call.Body) {
        // The size is given because a body may contain zero bytes. The bytes themselves are not
        // copied and are read from the call while sending.
        curl_easy_setopt(_curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.Body->size()));
        curl_easy_setopt(_curl, CURLOPT_POSTFIELDS, call.Body->data());
    } else if (call.Form) {
        _form = curl_mime_init(_curl);
        for (const WebForm::Part& part : call.Form->Parts) {
            curl_mimepart* added = curl_mime_addpart(_form);
            curl_mime_name(added, part.Name.c_str());
            // Unlike the plain body above, the bytes of a part are copied into the form.
            curl_mime_data(added, part.Bytes.data(), part.Bytes.size());
            if (!part.FileName.empty()) curl_mime_filename(added, part.FileName.c_str());
            if (!part.ContentType.empty()) curl_mime_type(added, part.ContentType.c_str());
        }
        curl_easy_setopt(_curl, CURLOPT_MIMEPOST, _form);
    }
}

// Called from within `Poll`, as often as bytes arrive, with one piece of the answer at a time.
std::size_t Transfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    std::string& body = self._request._body;
    const std::size_t most = self._request.Call().MostBodyBytes;
    const std::size_t length = size * count;
    // Compares with the room left, as a sum could overflow. With a limit of 100 and 90 bytes held,
    // a piece of 20 exceeds the 10 left and is refused whole.
    if (most > 0 && length > most - body.size()) {
        // Anything other than the length taken ends the transfer.
        self._isCut = true;
        return 0;
    }
    body.append(bytes, length);
    return length;
}

void Transfer::Finish(CURLcode result) {
    WebRequest& request = _request;
    curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &request._responseCode);
    request._isDone = true;
    request._isNetworkError = result != CURLE_OK;
    if (request.IsNetworkError()) request._error = curl_easy_strerror(result);
    if (request.IsHttpError()) request._error = fmt::format("HTTP status {}", request._responseCode);
    // A cut transfer arrives here as a write error, so it already counts as a network error. This
    // comes last to replace libcurl's general text with the real cause.
    if (_isCut) {
        const WebCall& call = request.Call();
        request._error = fmt::format("The answer is longer than {} bytes", call.MostBodyBytes);
        // The address is logged up to its "?", which keeps the values in the query out of the log.
        LogWarning("{} of {}", request._error, call.Url.substr(0, call.Url.find('?')));
        // The swap gives the memory back, where clearing could keep it reserved.
        std::string().swap(request._body);
    }
    // Destroys this object, so nothing may touch its members afterwards.
    request._transfer.reset();
}

}  // namespace engine
