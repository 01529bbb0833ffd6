#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/levels/LevelConfig.h"
#include "engine/scene/Object.h"

/// Every layout, as one asset of the archive `Config`. A layout is parsed when it is first asked for, and then stays
/// where it is for as long as this asset lives.
class LevelConfigCategory : public engine::Object {
public:
    static constexpr const char* kFile = "LevelConfigCategory.layouts";

    /// The asset's file for these layouts: one line each, its id and then its JSON.
    static std::string Write(const std::vector<LevelConfig>& layouts);

    explicit LevelConfigCategory(std::string file) : _file(std::move(file)) {}

    /// Indexes the layouts by `LevelId`.
    void Init();
    /// The layout of that id, or the first level's when there is none.
    const LevelConfig& GetData(int id) const;
    bool CheckLevel(int id) const { return _layouts.contains(id); }
    /// Every layout, by rising id.
    std::vector<const LevelConfig*> LevelConfigs() const;

private:
    struct Entry {
        std::string_view Json;
        mutable std::optional<LevelConfig> Parsed;
    };

    const std::string _file;
    std::map<int, Entry> _layouts;
};
