#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/java/JavaRuntime.h"

namespace engine {

/// The way to Java and back, reached as `Shared<JavaBridge>()`. Calls go out through `JavaObject`; Java answers later,
/// with messages to a method of a named scene object.
class JavaBridge : public Tracked {
public:
    JavaBridge();

    JavaValue Call(const JavaCall& call);
    JavaValue Field(const JavaObject& target, const std::string& name);

    /// Queues a message for the object's `MessageReceiver`; it arrives when the next frame that is not paused begins.
    void Send(std::string object, std::string method, std::string text = "");
    /// Hands over the messages queued so far. One that nobody receives is logged and dropped.
    void DeliverMessages();

    /// While there is none, every call succeeds and answers null.
    Ref<JavaRuntime> Runtime;
    Event<const JavaCall&> Calling;

private:
    struct Message {
        std::string Object;
        std::string Method;
        std::string Text;
    };

    static void Deliver(const Message& message);

    std::vector<Message> _messages;
};

}  // namespace engine
