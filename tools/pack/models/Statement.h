#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

/// A line of a model source, with the lines that are indented under it. docs/models.md gives the format.
struct Statement {
    std::filesystem::path File;
    int Line = 0;
    /// Never empty. Whatever follows an opening brace is one word.
    std::vector<std::string> Words;
    std::vector<Statement> Body;

    const std::string& Keyword() const { return Words.front(); }
    /// Throws a `ContentError` that points at this line.
    [[noreturn]] void Refuse(const std::string& what) const;
};

std::vector<Statement> ReadStatements(const std::filesystem::path& file);

}  // namespace pack
