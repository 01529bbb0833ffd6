#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Hosts, keys, addresses and switches by dotted name, all held as text. A name that was never set reads as "".
class Settings {
public:
    /// Takes over every member of a JSON object of texts, numbers and booleans. A boolean takes only "true" and "false"
    /// from then on, and a text whose comment, on the lines just above it, quotes its default among other values takes
    /// only those.
    void Load(const std::filesystem::path& file);
    void Set(std::string name, std::string value);
    /// Applies "KEY=VALUE"; throws when there is no "=".
    void Assign(std::string_view assignment);

    bool Has(std::string_view name) const { return _values.contains(name); }
    /// The values that the setting takes; empty when it takes any.
    std::vector<std::string> Choices(std::string_view name) const;
    std::string Text(std::string_view name) const;
    /// True for "true" and "1".
    bool Flag(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::map<std::string, std::vector<std::string>, std::less<>> _choices;
};

}  // namespace engine
