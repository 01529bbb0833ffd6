/*
 * Builds the layouts from the level sources and checks them against the tuning and the level table
 * before adding them to the config archive as one file. Each source becomes a layout through
 * ReadLayout, which ties any mistake to its file. Then each table row is matched to its layout and
 * its group strengths are checked. Nothing is added until every row has passed.
 */
#include "pack/levels/PackLevels.h"

#include "config/levels/LevelConfigCategory.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tuning/GameAILevelConfig.h"
#include "config/tuning/GameCameraConfig.h"
#include "engine/core/Json.h"
#include "framework/text/Parse.h"
#include "host/HeadlessHost.h"
#include "pack/levels/LevelSource.h"
#include "pack/tables/TableSources.h"
#include "pack/tables/TuningSource.h"

namespace fs = std::filesystem;
using namespace engine;
using Pellory::LevelInfoConfig;

namespace pack {
namespace {

LevelConfig ReadLayout(const fs::path& file, const GameCameraConfig& camera, const GameAILevelConfig& opponents) {
    const Json source = ReadJsonSource(file);
    try {
        // The file's name is the layout's id: 12.json becomes layout 12, which table rows name in
        // LevelConfigId.
        const LevelConfig layout =
            BuildLayout(Pellory::Parse<int>(file.stem().string()), source, camera.CameraFieldView);
        for (const PlayerAIData& side : layout.PlayerAis) {
            // With 3 entries the levels 0 to 2 pass. A side with its own Ai carries level 0 only
            // as a filler, so it is skipped.
            if (side.AiDataType == AiDataType::Custom || side.AILevel < std::ssize(opponents.PlayerAiDatas)) continue;
            Fail("Sides: {}: AILevel: GameAILevelConfig has no entry {}", side.GroupType, side.AILevel);
        }
        return layout;
    } catch (const std::exception& error) {
        throw MemberError(file, error.what());
    }
}

/// Every group that holds a tower needs a strength: the neutral one too, and the computer's as they are recoloured.
void CheckStrengths(const TableSources& tables, const LevelInfoConfig& row, const LevelConfig& layout) {
    const bool isRecoloured = !row.EnemyColor.empty();
    tables.Require(!isRecoloured || row.EnemyColor.size() == layout.PlayerAis.size(), row,
                   "EnemyColor needs a group for each of the layout's {} computer sides", layout.PlayerAis.size());
    // With towers of groups 0, 1, 2 and 3, an empty EnemyColor asks for 0, 2 and 3, while an
    // EnemyColor of 4 and 5 asks for 4, 5 and 0. Repeated groups only repeat the check.
    std::vector<int> groups = row.EnemyColor;
    for (const BuildStartData& tower : layout.BuildStartDatas) {
        if (tower.GroupType == GroupType::Zero || (tower.GroupType != GroupType::One && !isRecoloured)) {
            groups.push_back(static_cast<int>(tower.GroupType));
        }
    }
    for (int group : groups) {
        tables.Require(std::ranges::count(row.HaveGroup, group) > 0, row, "HaveGroup: the group {} has no strength",
                       group);
    }
}

}  // namespace

void PackLevels(Job& job) {
    host::HeadlessHost host({});
    std::optional<Application> application;
    // CoverModel creates scene objects, which need a running application; one that already runs is
    // used as it is. The host is declared first so that it outlives the application.
    if (!Application::Exists()) application.emplace(host, Settings());

    const auto camera = ReadTuning<GameCameraConfig>(job, "GameCameraConfig");
    const auto opponents = ReadTuning<GameAILevelConfig>(job, "GameAILevelConfig");
    std::vector<LevelConfig> layouts;
    for (const fs::path& file : job.Sources("levels", ".json")) layouts.push_back(ReadLayout(file, camera, opponents));

    const TableSources tables(job);
    for (const LevelInfoConfig& row : tables.Rows<LevelInfoConfig>()) {
        const auto layout = std::ranges::find(layouts, row.LevelConfigId, &LevelConfig::LevelId);
        // Has to throw when the layout is missing, because the next line dereferences the
        // iterator.
        tables.Require(layout != layouts.end(), row, "LevelConfigId: there is no layout {}", row.LevelConfigId);
        CheckStrengths(tables, row, *layout);
    }
    job.Add("config", LevelConfigCategory::kFile, LevelConfigCategory::Write(layouts));
}

}  // namespace pack
