#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;

/// A boxed argument or answer. The first alternative stands for null, and for the answer of a void method.
using JavaValue = std::variant<std::monostate, bool, int, float, double, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

/// A handle of a Java object, or of a class, whose methods and fields are then the static ones.
/// What the Java side throws reaches the caller as a `std::runtime_error`.
class JavaObject {
public:
    static JavaObject Class(std::string name) { return {std::move(name)}; }
    /// Calls the class's constructor, which the Java side sees as the static method "<init>".
    static JavaObject New(std::string className, const JavaArguments& arguments);
    static JavaObject Activity();

    JavaValue Call(const std::string& method, const JavaArguments& arguments) const;
    JavaValue Call(const std::string& method) const;
    JavaValue Field(const std::string& name) const;

    bool operator==(const JavaObject&) const = default;

    std::string ClassName;
    int Id = 0;  ///< 0 for the class itself.
};

/// What is in the box; false, zero or empty when it holds null or another kind of value.
template <class T>
T Unbox(const JavaValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T();
}

}  // namespace engine
