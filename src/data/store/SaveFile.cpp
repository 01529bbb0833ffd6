/*
 * Reads and writes the save and keeps the text before it as a second file. Load tries the save,
 * then the previous one, then starts empty; a file that fails is kept aside under a numbered name.
 * _lastText is the text last read or written, which Write turns into the next previous save. Once
 * a damaged file could not be kept aside, _mayWrite bars further writing.
 */
#include "data/store/SaveFile.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "framework/text/StringHelper.h"

namespace fs = std::filesystem;
using namespace engine;
using Pellory::StringHelper;

namespace {

/// What cannot even be looked at counts as being there.
bool IsMissing(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() == fs::file_type::not_found;
}

// With damaged-1 taken, the name ends in damaged-2. A broken link also counts as taken, since the
// link itself is looked at.
fs::path UnusedNameBeside(const fs::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        const fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!fs::exists(fs::symlink_status(name, ignored))) return name;
    }
}

}  // namespace

Json SaveFile::Decipher(const std::string& text) {
    // An empty text is a new save, as Load writes one when it starts afresh.
    if (text.empty()) return Json::object();
    Json object = TryParseJson(StringHelper::Uncode(text));
    if (!object.is_object()) Fail("it does not hold a JSON object");
    return object;
}

std::string SaveFile::Cipher(const Json& object) {
    constexpr int kOneLine = -1;
    // Invalid UTF-8 is replaced, because a strict dump would throw and nothing would be saved.
    return StringHelper::Encode(object.dump(kOneLine, ' ', false, Json::error_handler_t::replace));
}

SaveFile::SaveFile(fs::path path) : _path(std::move(path)), _previous(_path.string() + ".previous") {}

Json SaveFile::Load() {
    if (IsMissing(_path)) {
        // Deleting the save is how a player starts afresh.
        Delete();
        // The previous save must be gone by now: an empty file beside one counts as damaged, and
        // the next start would bring the old state back.
        TryReplace(_path, "");
        return Json::object();
    }
    std::optional<Json> object = TryLoad(_path);
    if (object) return *object;

    if (!IsMissing(_previous)) object = TryLoad(_previous);
    LogWarning("The game goes on from {}", object ? "the previous save" : "a new save");
    // Deletes only what KeepAside has kept; if it failed for a file, both stay where they are.
    if (!object && _mayWrite) Delete();
    // _lastText now holds the previous save's text, or nothing for a new save.
    TryReplace(_path, _lastText);
    return object.value_or(Json::object());
}

std::optional<Json> SaveFile::TryLoad(const fs::path& file) {
    try {
        const std::string text = ReadFile(file);
        if (text.empty() && !IsMissing(_previous)) Fail("it has lost its content");
        Json object = Decipher(text);
        // Set only after deciphering, so a damaged text does not become the previous save.
        _lastText = text;
        return object;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        KeepAside(file, error.what());
        return std::nullopt;
    }
}

void SaveFile::KeepAside(const fs::path& file, const std::string& why) {
    const fs::path aside = UnusedNameBeside(file);
    std::error_code failure;
    std::error_code ignored;
    // A second name, or else a copy, leaves no moment without a save file, which the next start would take for a fresh
    // one. Only what is no file at all, and so holds no save, is moved.
    fs::create_hard_link(file, aside, failure);
    if (failure && fs::is_regular_file(file, ignored)) {
        // A copy that succeeds clears the link's failure; one that fails leaves it set, and its
        // remains are removed.
        if (!fs::copy_file(file, aside, failure)) fs::remove(aside, ignored);
    } else if (failure) {
        fs::rename(file, aside, failure);
    }
    if (failure) {
        _mayWrite = false;
        LogError("The save {} cannot be used ({}) nor moved aside ({})", file.string(), why, failure.message());
    } else {
        LogError("The save {} cannot be used ({}); it is kept as {}", file.string(), why, aside.string());
    }
}

void SaveFile::Write(const std::string& text) {
    // The new save goes in first, so a failure leaves the previous one alone. Writing A, B and B
    // again leaves B with A as previous; without the comparison both files would hold B.
    if (!TryReplace(_path, text) || text == _lastText) return;
    if (!_lastText.empty()) TryReplace(_previous, _lastText);
    _lastText = text;
}

bool SaveFile::TryReplace(const fs::path& file, const std::string& text) const {
    try {
        if (!_mayWrite) Fail("a damaged save is in the way of {}", file.string());
        ReplaceFile(file, text);
        return true;
    } catch (const std::exception& error) {
        LogError("The game could not be saved: {}", error.what());
        return false;
    }
}

void SaveFile::Delete() {
    std::error_code ignored;
    fs::remove(_previous, ignored);
    fs::remove(_path, ignored);
    // Otherwise the next Write would bring the deleted text back as the previous save.
    _lastText.clear();
}
