#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// A component whose methods the Java side can call by name.
class MessageReceiver : public Component {
public:
    /// False when it has no method of that name.
    virtual bool Receive(const std::string& method, const std::string& text) = 0;
};

}  // namespace engine
