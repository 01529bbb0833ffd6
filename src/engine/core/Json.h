#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Enums.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

/// Records describe their fields once, with `BOOST_DESCRIBE_STRUCT`; reading and writing them as JSON follows from
/// that. Enums are written by name, vectors as arrays, colours as "#RRGGBBAA" and map keys as text.
namespace engine {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value && !std::is_union_v<T>;

/// Calls `visit(name, field)` for each described field, those of described bases first.
template <class T, class Visitor>
void ForEachField(T& record, Visitor visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
        [&](auto field) { visit(field.name, record.*field.pointer); });
}

/// Parses text that may hold comments; throws when it is not JSON.
Json ParseJson(std::string_view text);
/// Parses text from outside; null when it is not JSON or is nested absurdly deep.
Json TryParseJson(std::string_view text);

/// Whether a record may hold members that it does not describe. Content refuses them, so that a typo is found.
enum class UnknownMembers { Ignore, Refuse };

namespace detail {

template <class T>
concept GlmVector = requires {
    T::length();
    typename T::bool_type;
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = !Map<T> && !std::same_as<T, std::string> && !std::same_as<T, Json> && requires(T list) {
    list.emplace_back();
};

void Expect(bool holds, std::string_view kind, const Json& found);
long long ReadInteger(const Json& json, long long lowest, long long highest);
/// Throws the exception being handled again, with the member's name in front of its message.
[[noreturn]] void RethrowIn(std::string_view member);
/// A map key as the JSON value that it spells: a number where it is one, else a string.
Json KeyAsValue(const std::string& key);

}  // namespace detail

/// Fills `value` from `json`; fields that the JSON lacks keep their values. Throws, naming the path to the member, when
/// one is of the wrong kind or out of range.
template <class T>
void ReadJson(const Json& json, T& value, UnknownMembers unknown = UnknownMembers::Ignore) {
    const auto readMember = [unknown](std::string_view name, const Json& member, auto& target) {
        try {
            ReadJson(member, target, unknown);
        } catch (const std::exception&) {
            detail::RethrowIn(name);
        }
    };
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (NamedEnum<T>) {
        const auto named = json.is_string() ? ParseEnum<T>(json.get_ref<const std::string&>()) : std::nullopt;
        detail::Expect(named || json.is_number_integer(), "a known name", json);
        value = named ? *named : static_cast<T>(detail::ReadInteger(json, INT_MIN, INT_MAX));
    } else if constexpr (std::same_as<T, bool>) {
        detail::Expect(json.is_boolean(), "true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto highest = std::min<unsigned long long>(std::numeric_limits<T>::max(), LLONG_MAX);
        value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), highest));
    } else if constexpr (std::is_floating_point_v<T>) {
        detail::Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), "a number",
                       json);
        value = json.get<T>();
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, Color>) {
        detail::Expect(json.is_string(), "a text", json);
        if constexpr (std::same_as<T, Color>) {
            value = Color::Parse(json.get_ref<const std::string&>());
        } else {
            value = json.get<std::string>();
        }
    } else if constexpr (detail::GlmVector<T>) {
        detail::Expect(json.is_array() && std::ssize(json) == T::length(), "one number for each axis", json);
        for (int axis = 0; axis < T::length(); ++axis) ReadJson(json[axis], value[axis]);
    } else if constexpr (detail::Map<T>) {
        detail::Expect(json.is_object(), "an object", json);
        value.clear();
        for (auto member = json.begin(); member != json.end(); ++member) {
            typename T::key_type key{};
            constexpr bool keyIsText = std::same_as<typename T::key_type, std::string>;
            readMember(member.key(), keyIsText ? Json(member.key()) : detail::KeyAsValue(member.key()), key);
            readMember(member.key(), member.value(), value[key]);
        }
    } else if constexpr (detail::List<T>) {
        detail::Expect(json.is_array(), "a list", json);
        value.clear();
        for (const Json& item : json) {
            const std::string position = std::to_string(value.size());
            readMember(position, item, value.emplace_back());
        }
    } else {
        static_assert(Record<T>, "Describe this type with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_ENUM");
        detail::Expect(json.is_object(), "an object", json);
        for (auto member = json.begin(); member != json.end(); ++member) {
            bool known = false;
            ForEachField(value, [&](std::string_view name, auto& field) {
                if (name != member.key()) return;
                known = true;
                readMember(name, member.value(), field);
            });
            if (!known && unknown == UnknownMembers::Refuse) Fail("{}: no such member", member.key());
        }
    }
}

template <class T>
T FromJson(const Json& json, UnknownMembers unknown = UnknownMembers::Ignore) {
    T value{};
    ReadJson(json, value, unknown);
    return value;
}

/// Reads the member `name` into `value` when the object has it.
template <class T>
void ReadMember(const Json& object, const char* name, T& value) {
    if (const auto member = object.find(name); member != object.end()) ReadJson(*member, value, UnknownMembers::Refuse);
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (NamedEnum<T>) {
        const std::string_view name = EnumName(value);
        return name.empty() ? Json(static_cast<int>(value)) : Json(name);
    } else if constexpr (std::same_as<T, Color>) {
        return value.ToString();
    } else if constexpr (detail::GlmVector<T>) {
        Json axes = Json::array();
        for (int axis = 0; axis < T::length(); ++axis) axes.push_back(value[axis]);
        return axes;
    } else if constexpr (detail::Map<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value) object[fmt::format("{}", key)] = ToJson(item);
        return object;
    } else if constexpr (detail::List<T>) {
        Json list = Json::array();
        for (const auto& item : value) list.push_back(ToJson(item));
        return list;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else {
        return Json(value);
    }
}

}  // namespace engine
