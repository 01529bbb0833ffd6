/*
 * Keeps settings as text under their names and works out which values a setting offers. Loading
 * goes over the file twice: as JSON for the values, and line by line for the comments, which the
 * parser drops. A later `Set` or `Assign` replaces the value but leaves the choices as loaded.
 */
#include "engine/core/Settings.h"

#include <regex>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace engine {
namespace {

using Comments = std::map<std::string, std::string, std::less<>>;

/// The comment lines just above each member that stands on a line of its own.
Comments CommentsAbove(const std::string& text) {
    // Anchored at the start of the line, so of two members on one line only the first is found.
    static const std::regex kMember(R"re(^\s*"([^"]+)"\s*:)re");
    Comments comments;
    std::string pending;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        std::smatch member;
        if (start != std::string::npos && line.compare(start, 2, "//") == 0) {
            pending += line.substr(start + 2);
            continue;
        }
        if (std::regex_search(line, member, kMember)) comments[member[1]] = pending;
        // A line that is no comment ends the block, so a blank line cuts a comment off from the
        // member below.
        pending.clear();
    }
    return comments;
}

std::vector<std::string> Quoted(const std::string& comment) {
    static const std::regex kQuote(R"re("([^"]*)")re");
    std::vector<std::string> quoted;
    for (auto found = std::sregex_iterator(comment.begin(), comment.end(), kQuote); found != std::sregex_iterator();
         ++found) {
        quoted.push_back((*found)[1]);
    }
    return quoted;
}

}  // namespace

void Settings::Load(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    const Json members = ParseJson(text);
    const Comments comments = CommentsAbove(text);
    for (const auto& [name, value] : members.items()) {
        // Strings are stored without their quotes and the rest as JSON text, so `true` becomes
        // "true", which is what `Flag` compares with.
        Set(name, value.is_string() ? value.get<std::string>() : value.dump());
        if (value.is_boolean()) _choices[name] = {"true", "false"};
        if (!value.is_string() || !comments.contains(name)) continue;
        std::vector<std::string> quoted = Quoted(comments.find(name)->second);
        // Quoted words count as choices only when there are at least two and the loaded value is
        // among them. With the value "low", a comment quoting "low" and "high" gives both; one
        // quoting only "high" gives none.
        if (quoted.size() > 1 && std::ranges::find(quoted, value.get<std::string>()) != quoted.end()) {
            _choices[name] = std::move(quoted);
        }
    }
}

std::vector<std::string> Settings::Choices(std::string_view name) const {
    const auto found = _choices.find(name);
    return found == _choices.end() ? std::vector<std::string>() : found->second;
}

void Settings::Set(std::string name, std::string value) {
    _values[std::move(name)] = std::move(value);
}

void Settings::Assign(std::string_view assignment) {
    // The first `=` splits, so "a=b=c" sets `a` to "b=c", and "a=" sets it to empty text.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) Fail("A setting is written KEY=VALUE");
    Set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)));
}

std::string Settings::Text(std::string_view name) const {
    const auto found = _values.find(name);
    // A missing name reads the same as an empty value, which makes `Flag` false for it.
    return found == _values.end() ? "" : found->second;
}

bool Settings::Flag(std::string_view name) const {
    const std::string text = Text(name);
    return text == "true" || text == "1";
}

}  // namespace engine
