#include "pack/models/PackModels.h"

#include <fstream>

#include "engine/core/Json.h"
#include "pack/Packer.h"
#include "pack/models/InParallel.h"
#include "pack/models/ModelTemplates.h"

namespace fs = std::filesystem;

namespace pack {

void PackModels(Job& job) {
    const ModelLibrary library(job);
    for (const auto& [name, rig] : library.Rigs) {
        job.Add(rig.Archive, name + ".controller", engine::ToJson(rig.Controller).dump());
    }

    const fs::path copies = job.BuildFolder / "models";
    fs::remove_all(copies);
    fs::create_directories(copies);
    const auto build = [&library](const Statement* model) { return ModelTemplates(library, *model); };
    for (ModelTemplates& model : InParallel(library.Models, build)) {
        for (auto& [file, bytes] : model.Files) {
            if (file.ends_with(".glb")) std::ofstream(copies / fs::path(file).filename(), std::ios::binary) << bytes;
            job.Add(model.Archive, file, std::move(bytes));
        }
        for (auto& [file, bytes] : model.BakedFiles) job.Add(ModelTemplates::kBakedArchive, file, std::move(bytes));
    }
}

}  // namespace pack
