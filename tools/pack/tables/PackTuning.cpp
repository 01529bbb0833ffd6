/*
 * Checks the tuning files and puts them into their archives. PackTuning first makes sure that no
 * required file is missing, then reads each file into its asset, which shows whether it fits its
 * record. The asset then goes through the checks for its type: entries that the game looks up,
 * default skins, and tutorials whose steps can be reached. Complaints start with the names of the
 * members that lead to the fault, each followed by a colon, because MemberError finds the line by
 * them.
 */
#include <map>
#include <set>

#include "config/guide/GuideConfig.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tables/SkinConfig.h"
#include "config/tuning/GameCameraConfig.h"
#include "config/tuning/GameContentValueConfig.h"
#include "config/tuning/GameGPUConfig.h"
#include "config/tuning/TuningAsset.h"
#include "engine/core/Json.h"
#include "pack/tables/TableSources.h"
#include "pack/tables/TableSteps.h"
#include "pack/tables/TuningSource.h"

namespace fs = std::filesystem;
using namespace Pellory;

namespace pack {
namespace {

// It is not enough that the skin exists: its SkinType must be the slot that it is the default for.
// Find gives null for an unknown id, so that is tested first.
void CheckDefaultSkins(const GameContentValueConfig& values, const TableSources& tables, const fs::path& file) {
    for (const auto& [slot, id] : values.DefaultSkin) {
        const SkinConfig* skin = tables.Find<SkinConfig>(id);
        if (skin && skin->SkinType == static_cast<int>(slot)) continue;
        throw MemberError(file, fmt::format("DefaultSkin: {}: SkinConfig has no row {} for this slot", slot, id));
    }
}

/// The game looks each of `keys` up in `map` and cannot go on without it.
template <class Key, class Value, class Keys>
void RequireEntries(const engine::OrderedMap<Key, Value>& map, const Keys& keys, std::string_view mapName,
                    const fs::path& file) {
    for (const Key key : keys) {
        if (!map.Find(key)) throw MemberError(file, fmt::format("{}: the game needs an entry for {}", mapName, key));
    }
}

// The casts pick the checks by the asset's real type; an asset of another type passes untouched.
void CheckEntries(const engine::Object& asset, const fs::path& file) {
    if (const auto* values = dynamic_cast<const GameContentValueConfig*>(&asset)) {
        RequireEntries(values->RoleMoveSpeed, kTroopTypes, "RoleMoveSpeed", file);
        RequireEntries(values->RoleToRoleAmend, kTroopTypes, "RoleToRoleAmend", file);
        RequireEntries(values->ExitNumberArea, kTroopTypes, "ExitNumberArea", file);
        RequireEntries(values->ActivityTimeConfig, engine::EnumValues<TowerGainType>(), "ActivityTimeConfig", file);
    }
    if (const auto* animation = dynamic_cast<const GameGPUConfig*>(&asset))
        RequireEntries(animation->ClipInfos, engine::EnumValues<GPUAnimaArmsType>(), "ClipInfos", file);
    if (const auto* camera = dynamic_cast<const GameCameraConfig*>(&asset))
        RequireEntries(camera->CameraMegs, engine::EnumValues<CameraType>(), "CameraMegs", file);
}

/// The step codes that the game reports to each tutorial. Nothing opens the dialog that would report to `Evaluate`.
bool IsReported(GuideType type, unsigned code) {
    using enum GuideType;
    // This list is kept by hand. A code that the game newly reports has to be added here, or a
    // tutorial step that waits for it is refused, unless it is the first step or one in SaveStep.
    const std::map<GuideType, std::set<unsigned>> reports{
        {FirstGame, {2, 3, 4, 6, 7, 8, 10, 11, 12, 13}},
        {TwoGame, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {Intensify, {2, 3, 4, 5}},
        {UnitMeg, {4, 5, 6}},
        {GetSkin, {9, 13, 16}},
        {FirstAdTaskReward, {1}},
        {Firstfailure, {2}},
        {UseCamera, {0, 1}},
        {SignIn, {2, 3, 4}},
        {UseProp, {1, 2, 3}},
        {UseAchievement, {2}},
    };
    // A tutorial type that is not listed has no reported codes; asking `contains` first keeps `at`
    // from throwing.
    return reports.contains(type) && reports.at(type).contains(code);
}

// SaveStep pairs a step's index with a code; the code is the one compared here.
bool IsResumedAt(const GuideConfig& script, unsigned code) {
    return std::ranges::any_of(script.SaveStep, [code](const auto& save) { return save.second == code; });
}

void CheckTutorials(const GuideConfigs& tutorials, const TableSources& tables, const fs::path& file) {
    for (const auto& [type, script] : tutorials.AllGuide) {
        // Putting the tutorial's name first makes MemberError look for "SaveStep" or "Function"
        // after that name, and not in an earlier tutorial.
        const auto require = [&, name = type](bool holds, const std::string& what) {
            if (!holds) throw MemberError(file, fmt::format("{}: {}", name, what));
        };
        require(script.MaxStep() > 0, "a tutorial needs a step");
        // Index and code are checked apart, so the code may belong to a step other than the one at
        // the index. With three steps, 2 is the highest index allowed.
        for (const auto& [index, code] : script.SaveStep) {
            require(index < script.Function.size(), fmt::format("SaveStep: there is no step at index {}", index));
            require(std::ranges::count(script.Function, code, &GuideStepMeg::Code) > 0,
                    fmt::format("SaveStep: no step has the code {}", code));
        }
        for (const GuideStepMeg& step : script.Function) {
            // The first step needs no report. It is told by its address, so a later step with the
            // same code is not mistaken for it.
            const bool isReached =
                &step == &script.Function.front() || IsReported(type, step.Code) || IsResumedAt(script, step.Code);
            require(isReached, fmt::format("Function: nothing reports the code {}", step.Code));
            // LevelAstrict matters only when HvaeStartAstrict is set; otherwise it may hold any
            // number.
            require(!step.HvaeStartAstrict || tables.Find<LevelInfoConfig>(step.LevelAstrict),
                    fmt::format("LevelAstrict: LevelInfoConfig has no row {}", step.LevelAstrict));
        }
    }
}

}  // namespace

void PackTuning(Job& job) {
    // The loop further down sees only files that exist, so a missing one would go unnoticed
    // without this.
    for (const TuningAsset& kind : TuningAsset::All()) {
        const fs::path file = job.Content / "tuning" / (kind.Name + ".json");
        if (!fs::is_regular_file(file)) throw ContentError(file, 0, "the game cannot start without this file");
    }
    const TableSources tables(job);
    for (const fs::path& file : job.Sources("tuning", ".json")) {
        const std::shared_ptr<engine::Object> asset = ReadTuning(file);
        CheckEntries(*asset, file);
        if (const auto* values = dynamic_cast<GameContentValueConfig*>(asset.get()))
            CheckDefaultSkins(*values, tables, file);
        if (const auto* tutorials = dynamic_cast<GuideConfigs*>(asset.get())) CheckTutorials(*tutorials, tables, file);
        const TuningAsset& kind = TuningAsset::Named(file.stem().string());
        // What is packed is the JSON of the file itself; the asset read above serves only the
        // checks.
        job.Add(kind.Archive, kind.Name + TuningAsset::kExtension, ReadJsonSource(file).dump());
    }
}

}  // namespace pack
