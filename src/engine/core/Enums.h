/*
 * Turns described enumerations into lists, names and back again, by walking their enumerators with
 * `ForEachEnumerator`, and lets fmt print them through `EnumName`.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/core.h>

namespace engine {

/// An enumeration whose names were declared with `BOOST_DESCRIBE_ENUM`. fmt prints it by name.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

// Calls `visit` with value and name for each enumerator. The walk can't be stopped early, so the
// searches below carry their result along to the end.
template <NamedEnum E, class Visitor>
void ForEachEnumerator(Visitor visit) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto enumerator) { visit(enumerator.value, std::string_view(enumerator.name)); });
}

/// Every value, in the order described.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    ForEachEnumerator<E>([&](E value, std::string_view) { values.push_back(value); });
    return values;
}

/// The value's name, or "" for a number that has none.
template <NamedEnum E>
std::string_view EnumName(E wanted) {
    std::string_view found;
    // If two enumerators share a value, the later name wins.
    ForEachEnumerator<E>([&](E value, std::string_view name) { found = value == wanted ? name : found; });
    return found;
}

// The name must match exactly, case included; otherwise the result is empty.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view wanted) {
    std::optional<E> found;
    ForEachEnumerator<E>([&](E value, std::string_view name) { found = name == wanted ? value : found; });
    return found;
}

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> {
    // Takes no format options, so "{}" works and "{:>8}" is an error.
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(E value, fmt::format_context& context) const {
        const std::string_view name = engine::EnumName(value);
        // A value without a name, such as a cast number, prints as that number.
        if (name.empty()) return fmt::format_to(context.out(), "{}", static_cast<int>(value));
        return fmt::format_to(context.out(), "{}", name);
    }
};
