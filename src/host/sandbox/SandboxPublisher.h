#pragma once

#include <deque>
#include <string>

#include "engine/core/Event.h"
#include "engine/java/JavaRuntime.h"
#include "host/sandbox/OrderBook.h"

namespace host {

/// Stands on the far side of the Java bridge in place of the publisher's SDK and the phone, from the moment that
/// `Shared<SandboxPublisher>()` makes it. It logs the player in, shows a placard for an advert and a sheet for a
/// payment, and misbehaves as the settings "sandbox.*" ask; see docs/publisher.md.
class SandboxPublisher : public engine::JavaRuntime {
public:
    SandboxPublisher();

    engine::JavaValue Answer(const engine::JavaCall& call) override;
    engine::JavaValue Field(const engine::JavaObject& target, const std::string& name) override;

private:
    struct AdvertKind;

    engine::JavaValue AnswerChannel(const engine::JavaCall& call);
    void AnswerServer(const std::string& method);
    engine::JavaValue AnswerDevice(const engine::JavaCall& call);

    void ShowAdvert(const AdvertKind& kind);
    void ShowPayment(const std::string& productId);
    void Consume(const std::string& orderId);
    void ResumeOrders();
    void Work();

    OrderBook _orders;
    std::deque<engine::Action> _work;  ///< For the start of the next frame: the SDK does nothing within a call.
    int _lastObjectId = 1;
};

}  // namespace host
