/*
 * Holds named texts in memory and mirrors them in a JSON file. The file is read once, on
 * construction; after that, reads and changes touch only the map, and `Save` writes the whole map
 * when the application pauses or quits.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace engine {

namespace fs = std::filesystem;

Preferences::Preferences() : _file(App().Host.Device().DataFolder / "preferences.json") {
    Load();
    App().PauseChanged.Add({this, &Preferences::OnPauseChanged});
    App().Quitting.Add({this, &Preferences::Save});
}

void Preferences::Load() {
    std::error_code ignored;
    // Without a file, as on a first run, the map just stays empty.
    if (!fs::exists(_file, ignored)) return;
    try {
        // The map is assigned only after reading, parsing and conversion have all succeeded, so a
        // failure cannot leave it half filled.
        _values = FromJson<decltype(_values)>(TryParseJson(ReadFile(_file)));
    } catch (const std::exception& error) {
        const fs::path aside = _file.string() + ".damaged";
        // Moved away so that the next `Save` does not write over it. The error code keeps a failed
        // move from throwing out of the handler.
        fs::rename(_file, aside, ignored);
        LogError("The preferences cannot be read and are kept as {}: {}", aside.string(), error.what());
    }
}

std::string Preferences::GetString(const std::string& name, const std::string& fallback) const {
    const auto found = _values.find(name);
    return found == _values.end() ? fallback : found->second;
}

void Preferences::SetString(const std::string& name, std::string value) {
    _values[name] = std::move(value);
    _hasChanged = true;
}

void Preferences::Save() {
    if (!_hasChanged) return;
    Guarded([this] {
        ReplaceFile(_file, ToJson(_values).dump(2));
        // Reached only if the write did not throw; otherwise the change stays marked and the next
        // pause or quit tries again.
        _hasChanged = false;
    });
}

void Preferences::OnPauseChanged(bool paused) {
    if (paused) Save();
}

}  // namespace engine
