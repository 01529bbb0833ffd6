/*
 * Parses text into JSON values and holds the checks that the reading templates share. Failures
 * travel as exceptions, except out of `TryParseJson`, which turns them into null.
 */
#include "engine/core/Json.h"

#include <charconv>

namespace engine {

Json ParseJson(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

Json TryParseJson(std::string_view text) {
    // Copying and printing a value recurse, so unbounded nesting would overflow the stack.
    constexpr int kDeepest = 64;
    // The throw leaves through the parser and lands in the handler below.
    const auto refuseDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest) Fail("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, refuseDepth);
    } catch (const std::exception&) {
        return nullptr;
    }
}

namespace detail {

void Expect(bool holds, std::string_view kind, const Json& found) {
    if (holds) return;
    // Lists and objects are named by type only, which keeps the message short. Invalid UTF-8 is
    // replaced, as `dump` would throw on it by default.
    const std::string shown = found.is_primitive() ? found.dump(-1, ' ', false, Json::error_handler_t::replace)
                                                   : std::string(found.type_name());
    Fail("expected {} but found {}", kind, shown);
}

long long ReadInteger(const Json& json, long long lowest, long long highest) {
    Expect(json.is_number(), "a whole number", json);
    const auto number = json.get<long double>();
    Expect(number == std::trunc(number), "a whole number", json);
    // Checked before the cast, which is undefined for a value that does not fit.
    Expect(number >= lowest && number <= highest, "a number in range", json);
    return static_cast<long long>(number);
}

void RethrowIn(std::string_view member) {
    try {
        // Needs an exception in flight, else the program terminates. Nested calls build a path,
        // such as "units: 2: expected a list but found 5".
        throw;
    } catch (const std::exception& error) {
        Fail("{}: {}", member, error.what());
    }
}

Json KeyAsValue(const std::string& key) {
    long long number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be digits: "12" becomes 12, while "12a", an empty key or one too large
    // for `long long` stays text.
    return error == std::errc() && end == key.data() + key.size() ? Json(number) : Json(key);
}

}  // namespace detail
}  // namespace engine
