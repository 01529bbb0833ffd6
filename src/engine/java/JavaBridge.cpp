/*
 * Passes calls to the Java runtime at once, but holds messages from Java in a queue until the
 * `Deliver` phase. There each message is matched by name to an object in the scene and its
 * `MessageReceiver`.
 */
#include "engine/java/JavaBridge.h"

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/java/MessageReceiver.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

struct AsJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const JavaObject& object) const { return object.ClassName; }
    Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

Json JavaCall::Describe() const {
    // Starts as an array, so that a call without arguments shows an empty list and not null.
    Json arguments = Json::array();
    for (const JavaValue& argument : Arguments) arguments.push_back(std::visit(AsJson(), argument));
    return {{"class", Target.ClassName}, {"method", Method}, {"args", arguments}};
}

JavaBridge::JavaBridge() {
    App().During(Phase::Deliver).Add({this, &JavaBridge::DeliverMessages});
}

JavaValue JavaBridge::Call(const JavaCall& call) {
    // Listeners hear of the call before it is answered, and also when there is no runtime. Reading
    // a field does not notify them.
    Calling(call);
    return Runtime ? Runtime->Answer(call) : JavaValue();
}

JavaValue JavaBridge::Field(const JavaObject& target, const std::string& name) {
    return Runtime ? Runtime->Field(target, name) : JavaValue();
}

void JavaBridge::Send(std::string object, std::string method, std::string text) {
    _messages.push_back({std::move(object), std::move(method), std::move(text)});
}

void JavaBridge::DeliverMessages() {
    // The queue is emptied before the first delivery, so a message sent by a receiver waits for
    // the next round and cannot disturb this loop.
    for (const Message& message : std::exchange(_messages, {})) Guarded([&] { Deliver(message); });
}

void JavaBridge::Deliver(const Message& message) {
    // The name is looked up on delivery, not on sending, so the object need not exist when the
    // message is queued.
    const GameObject* object = GameObject::FindInScene(message.Object);
    MessageReceiver* receiver = object ? object->FindComponent<MessageReceiver>() : nullptr;
    if (!receiver || !receiver->Receive(message.Method, message.Text)) {
        LogWarning("Nobody receives the message {}.{}", message.Object, message.Method);
    }
}

}  // namespace engine
