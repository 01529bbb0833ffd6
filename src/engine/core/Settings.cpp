#include "engine/core/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace engine {

void Settings::Load(const std::filesystem::path& file) {
    const Json members = ParseJson(ReadFile(file));
    for (const auto& [name, value] : members.items()) {
        Set(name, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

void Settings::Set(std::string name, std::string value) {
    _values[std::move(name)] = std::move(value);
}

void Settings::Assign(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) Fail("A setting is written KEY=VALUE");
    Set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)));
}

std::string Settings::Text(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? "" : found->second;
}

bool Settings::Flag(std::string_view name) const {
    const std::string text = Text(name);
    return text == "true" || text == "1";
}

}  // namespace engine
