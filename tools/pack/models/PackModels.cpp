/*
 * Puts one controller file per rig into the job's archives, then builds the files of all model
 * statements through InParallel and adds them here one after another. The check for tower models
 * comes last, because it looks up names in the archives that these loops have filled.
 */
#include "pack/models/PackModels.h"

#include <fstream>

#include "config/GameEnums.h"
#include "engine/core/Json.h"
#include "pack/Packer.h"
#include "pack/models/InParallel.h"
#include "pack/models/ModelTemplates.h"

namespace fs = std::filesystem;

namespace pack {
namespace {

/// A battle builds every tower of these: a template, and a bottom, a storey and a top for each troop.
void CheckTowerModels(const Job& job) {
    const engine::ArchiveFiles* towers = job.Archives.Find("build");
    // With no "build" archive in the job there is nothing to check.
    if (!towers) return;
    std::vector<std::string> needed{"Tower"};
    for (RoleType troop : kTroopTypes) {
        for (const char* piece : {"Bottom", "Floor", "Top"}) needed.push_back(fmt::format("{}_{}", troop, piece));
    }
    for (const std::string& name : needed) {
        if (!towers->contains(name + ".object")) {
            throw ContentError(job.Content / "models", 0, fmt::format("a battle needs a model {} in build", name));
        }
    }
}

}  // namespace

void PackModels(Job& job) {
    const ModelLibrary library(job);
    for (const auto& [name, rig] : library.Rigs) {
        job.Add(rig.Archive, name + ".controller", engine::ToJson(rig.Controller).dump());
    }

    const fs::path copies = job.BuildFolder / "models";
    // Emptying the folder first keeps meshes of deleted or renamed models from lingering among the
    // copies.
    fs::remove_all(copies);
    fs::create_directories(copies);
    const auto build = [&library](const Statement* model) { return ModelTemplates(library, *model); };
    for (ModelTemplates& model : InParallel(library.Models, build)) {
        for (auto& [file, bytes] : model.Files) {
            // The copy must be written before the bytes are moved into the job below. Only the
            // file's name is kept, so folders in its archive path are dropped.
            if (file.ends_with(".glb")) std::ofstream(copies / fs::path(file).filename(), std::ios::binary) << bytes;
            job.Add(model.Archive, file, std::move(bytes));
        }
        for (auto& [file, bytes] : model.BakedFiles) job.Add(ModelTemplates::kBakedArchive, file, std::move(bytes));
    }
    CheckTowerModels(job);
}

}  // namespace pack
