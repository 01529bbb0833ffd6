/*
 * Writes layouts as lines of id and JSON, and reads them back in two stages. `Init` splits the
 * text into an index, then `GetData` parses an entry on demand and keeps the result, so `Init`
 * must come before lookups.
 */
#include "config/levels/LevelConfigCategory.h"

#include "config/tables/LevelInfoConfig.h"
#include "engine/core/Json.h"
#include "framework/text/Parse.h"

using namespace engine;

std::string LevelConfigCategory::Write(const std::vector<LevelConfig>& layouts) {
    std::string file;
    for (const LevelConfig& layout : layouts) file += fmt::format("{} {}\n", layout.LevelId, ToJson(layout).dump());
    return file;
}

void LevelConfigCategory::Init() {
    for (std::string_view rest = _file; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        const std::size_t gap = line.find(' ');
        // An entry views `_file` instead of copying its text. A repeated id keeps its first line.
        _layouts.emplace(Pellory::Parse<int>(line.substr(0, gap)), Entry{line.substr(gap + 1)});
        // The cap covers a last line without a newline.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
}

const LevelConfig& LevelConfigCategory::GetData(int id) const {
    const Entry& entry = _layouts.at(CheckLevel(id) ? id : Pellory::kFirstLevelId);
    if (!entry.Parsed) entry.Parsed = FromJson<LevelConfig>(ParseJson(entry.Json));
    return *entry.Parsed;
}

std::vector<const LevelConfig*> LevelConfigCategory::LevelConfigs() const {
    std::vector<const LevelConfig*> all;
    for (const auto& [id, entry] : _layouts) all.push_back(&GetData(id));
    return all;
}
