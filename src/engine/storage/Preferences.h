#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

/// Texts by name that last from one run to the next: `Shared<Preferences>()`. They reach "preferences.json" in the data
/// folder when the application pauses or quits.
class Preferences : public Tracked {
public:
    /// A damaged file is logged and kept aside, and the run starts without preferences.
    Preferences();

    std::string GetString(const std::string& name, const std::string& fallback = "") const;
    void SetString(const std::string& name, std::string value);
    /// Writes what has changed. A failure is logged as an error and leaves the old file whole.
    void Save();

private:
    void Load();
    void OnPauseChanged(bool paused);

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
    bool _hasChanged = false;
};

}  // namespace engine
