#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A file of "key=value" lines that keeps their order. Comments and blank lines are entries too, under keys that start
/// with "#".
class PropertyReader {
public:
    PropertyReader() = default;
    explicit PropertyReader(std::filesystem::path fileName);

    /// Throws when the file cannot be read.
    void Load(const std::filesystem::path& filePath);
    /// Adds the entries of a file's text. Like `Add`, it throws on a key that is there already.
    void Parse(std::string_view text);
    void Add(const std::string& key, std::string value);
    /// Moves the key to the end.
    void Update(const std::string& key, std::string value);
    /// Replaces the file in one step.
    void Save() const;

    const std::vector<std::string>& Keys() const { return List; }
    const std::string& at(const std::string& key) const { return _values.at(key); }

    std::vector<std::string> List;  ///< The keys, in the order of their lines.

private:
    void AddLine(std::string_view line);

    std::filesystem::path _fileName;
    std::map<std::string, std::string> _values;
};
