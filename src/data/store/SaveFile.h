#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/JsonFwd.h"

/// The save on disk, with the save before it as a fallback. A kill or a full disk at any moment leaves a whole save,
/// and a file that could not be used is never written over.
class SaveFile {
public:
    /// The object that a save's text holds, which is empty for an empty text. Throws for any other text.
    static engine::Json Decipher(const std::string& text);
    static std::string Cipher(const engine::Json& object);

    explicit SaveFile(std::filesystem::path path);

    /// The newest save that can be used, or an empty object. What cannot is kept aside, with an error that says where.
    engine::Json Load();
    /// A failure is logged as an error.
    void Write(const std::string& text);
    void Delete();

private:
    /// Nothing when the file is damaged, in which case it has been kept aside.
    std::optional<engine::Json> TryLoad(const std::filesystem::path& file);
    void KeepAside(const std::filesystem::path& file, const std::string& why);
    /// False, with an error, when that fails.
    bool TryReplace(const std::filesystem::path& file, const std::string& text) const;

    std::filesystem::path _path;
    std::filesystem::path _previous;
    std::string _lastText;  ///< Of the last good save.
    bool _mayWrite = true;
};
