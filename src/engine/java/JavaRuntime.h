#pragma once

#include <string>

#include "engine/core/JsonFwd.h"
#include "engine/core/Ref.h"
#include "engine/java/JavaObject.h"

namespace engine {

struct JavaCall {
    JavaObject Target;
    std::string Method;
    JavaArguments Arguments;

    /// As {"class", "method", "args"}; an object among the arguments is written as the name of its class.
    Json Describe() const;
};

/// The far side of the Java bridge, which a host provides.
class JavaRuntime : public Tracked {
public:
    virtual JavaValue Answer(const JavaCall& call) = 0;
    virtual JavaValue Field(const JavaObject& target, const std::string& name) = 0;
};

}  // namespace engine
