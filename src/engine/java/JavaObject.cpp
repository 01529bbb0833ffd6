/*
 * Forwards what is done to a handle to the shared `JavaBridge`, which it looks up anew each time;
 * the handle itself holds only a class name and a number.
 */
#include "engine/java/JavaObject.h"

#include "engine/core/Application.h"
#include "engine/java/JavaBridge.h"

namespace engine {

JavaObject JavaObject::New(std::string className, const JavaArguments& arguments) {
    // A null answer, as when no runtime is set, unboxes to a handle with an empty class name.
    return Unbox<JavaObject>(Class(std::move(className)).Call("<init>", arguments));
}

JavaObject JavaObject::Activity() {
    return {"android.app.Activity", 1};
}

JavaValue JavaObject::Call(const std::string& method, const JavaArguments& arguments) const {
    return Shared<JavaBridge>().Call({*this, method, arguments});
}

JavaValue JavaObject::Call(const std::string& method) const {
    return Call(method, {});
}

JavaValue JavaObject::Field(const std::string& name) const {
    return Shared<JavaBridge>().Field(*this, name);
}

}  // namespace engine
