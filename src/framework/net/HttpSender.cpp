/*
 * Sends web requests and reports each outcome through a callback. The public methods only shape a
 * `WebCall`; `Send` adds the limits and starts `Exchange` as a routine on the holder, or on the
 * shared helper when there is none. The routine looks at the request once a frame until it is
 * done, then leaves the callback to a delayed action.
 */
#include "framework/net/HttpSender.h"

#include <mutex>

#include "engine/core/Application.h"
#include "framework/timers/CoroutineHelper.h"
#include "framework/timers/CoroutineMonoHelper.h"

namespace Pellory {

using namespace engine;

namespace {

// Takes its parameters by value, because the coroutine goes on after `Send` has returned and
// references to its arguments would dangle.
Routine Exchange(Ref<Component> holder, WebCall call, HttpSender::Callback onCompleted) {
    const std::shared_ptr<WebRequest> request = WebRequest::Send(std::move(call));
    while (!request->IsDone()) co_await NextFrame();
    if (!onCompleted) co_return;
    // Captures copies, since the routine has ended by the time the action runs. The copied
    // `request` keeps the answer alive until then.
    const Action complete = [holder, request, onCompleted] { onCompleted(HttpResponse(holder, request)); };
    CoroutineHelper::DelayToDo(CoroutineMonoHelper::Instance(), DELAY::WaitForNextFrame, complete);
}

void Send(const Ref<Component>& holder, WebCall call, HttpSender::Callback onCompleted, int timeoutSeconds) {
    if (!App().Host.IsNetworkReachable()) {
        // Runs the callback before the sending call returns, so callers must have their own state
        // ready before they send.
        if (onCompleted) onCompleted(HttpResponse(holder, nullptr));
        return;
    }
    call.TimeoutSeconds = timeoutSeconds;
    call.MostBodyBytes = HttpSender::kMostAnswerBytes;
    Component& host = holder ? *holder : CoroutineMonoHelper::Instance();
    host.StartRoutine(Exchange(holder, std::move(call), std::move(onCompleted)));
}

}  // namespace

HttpSender& HttpSender::DefaultInstance() {
    // The game's one lock: a thread of its own may be the first to want the shared sender.
    static std::mutex creation;
    // Held during the creation too, so that of two threads asking first, the second waits and gets
    // the finished sender. The language itself guarantees that the static mutex is initialized
    // only once.
    const std::scoped_lock lock(creation);
    return Shared<HttpSender>();
}

std::string HttpSender::HttpArgsJoin(const Fields& form) {
    std::string joined;
    for (const auto& [key, value] : form) joined += fmt::format("{}{}={}", joined.empty() ? "" : "&", key, value);
    return joined;
}

void HttpSender::HttpGet(Holder holder, const std::string& switcher, const Fields& form, Callback onCompleted,
                         int timeoutSeconds) const {
    const std::string query = form.empty() ? "" : "?" + HttpArgsJoin(form);
    Send(holder, WebCall::Get(BaseUrl + switcher + query), std::move(onCompleted), timeoutSeconds);
}

void HttpSender::HttpPost(Holder holder, const std::string& switcher, const Fields& form, Callback onCompleted,
                          int timeoutSeconds) const {
    Send(holder, WebCall::PostFields(BaseUrl + switcher, form), std::move(onCompleted), timeoutSeconds);
}

void HttpSender::HttpPost(Holder holder, const std::string& switcher, const WebForm& form, Callback onCompleted,
                          int timeoutSeconds) const {
    Send(holder, WebCall::PostForm(BaseUrl + switcher, form), std::move(onCompleted), timeoutSeconds);
}

void HttpSender::HttpPost(Holder holder, const std::string& switcher, const std::string& formArgsString,
                          Callback onCompleted, int timeoutSeconds) const {
    // The explicit `Fields()` selects the overload with a form and leaves the body empty. The
    // question mark is added even when `formArgsString` is empty.
    HttpPost(holder, switcher + "?" + formArgsString, Fields(), std::move(onCompleted), timeoutSeconds);
}

void HttpSender::HttpPost(Holder holder, const std::string& switcher, const Bytes& buffer, Callback onCompleted,
                          int timeoutSeconds, const std::string& contentType) const {
    const Fields headers = {{"Content-Type", contentType}};
    HttpPostWithHeader(holder, switcher, buffer, std::move(onCompleted), timeoutSeconds, headers);
}

void HttpSender::HttpPostWithHeader(Holder holder, const std::string& switcher, const Bytes& buffer,
                                    Callback onCompleted, int timeoutSeconds, const Fields& headerToBuild) const {
    // Copies the bytes into the call, so the caller may drop `buffer` as soon as this returns.
    WebCall call = WebCall::Post(BaseUrl + switcher, {buffer.begin(), buffer.end()}, headerToBuild);
    Send(holder, std::move(call), std::move(onCompleted), timeoutSeconds);
}

}  // namespace Pellory
