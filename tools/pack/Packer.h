#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Archive.h"
#include "engine/core/JsonFwd.h"

namespace pack {

/// Something wrong in the content, reported as "file:line: what". Line 0 stands for the file as a whole.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::filesystem::path& file, int line, const std::string& what);
};

/// What a step reads from and writes to.
class Job {
public:
    Job(std::filesystem::path content, std::filesystem::path buildFolder);

    /// The files under a folder of the content, at any depth and sorted; only those with `extension` when one is given.
    std::vector<std::filesystem::path> Sources(const std::filesystem::path& folder,
                                               const std::string& extension = "") const;

    /// Puts a file into an archive (lower case). Several steps may fill one archive, but not with the same file.
    void Add(const std::string& archive, const std::string& file, std::string bytes);

    const std::filesystem::path Content;
    /// Where a step may leave files for people to look at, in a sub-folder of its own.
    const std::filesystem::path BuildFolder;
    engine::OrderedMap<std::string, engine::ArchiveFiles> Archives;
};

/// One kind of content. It runs again only when a file under its `Inputs`, or the tool itself, has changed.
struct Step {
    std::string Name;
    std::vector<std::string> Inputs;  ///< Folders or files of the content.
    std::function<void(Job&)> Run;
};

/// Every step there is; see Steps.cpp.
std::vector<Step> AllSteps();

/// Runs the steps whose inputs changed and rewrites the archives that they fill in `buildFolder`/assets.
/// Answers the names of the steps that ran.
std::vector<std::string> Pack(const std::vector<Step>& steps, const std::filesystem::path& content,
                              const std::filesystem::path& buildFolder);

/// Parses a JSON source, which may hold comments; a syntax error becomes a `ContentError` with its line.
engine::Json ReadJsonSource(const std::filesystem::path& file);
/// Reads an SVG picture. The drawing leaves out a `<use>`, the copy of another of its shapes, without a word, so such
/// a picture becomes a `ContentError` at its first `<use>`.
std::string ReadSvgSource(const std::filesystem::path& file);
/// The first line of a file that holds `text`, or 0: where to point for a mistake found after parsing.
int LineOf(const std::filesystem::path& file, std::string_view text);

}  // namespace pack
