#pragma once

#include <string>

#include "engine/assets/Archive.h"
#include "engine/core/JsonFwd.h"
#include "pack/models/Sculptor.h"

namespace pack {

/// The files that one "model" statement puts into its archive: its template and the meshes of its objects, and when its
/// rig is baked, the same for its "_gpu" twin with the baked textures.
class ModelTemplates {
public:
    ModelTemplates(const ModelLibrary& library, const Statement& model);

    std::string Archive;
    engine::ArchiveFiles Files;
    /// The baked textures of all models share one archive.
    static constexpr const char* kBakedArchive = "rolegpuanima";
    engine::ArchiveFiles BakedFiles;

private:
    /// Reads the options that are left in `words`, then the body. `path` names the object's mesh file.
    engine::Json DescribeObject(WordReader& words, const std::string& name, const std::string& path);
    engine::Json DescribeCopy(WordReader& words) const;
    void ReadMember(const Statement& line, const std::string& path, engine::Json& object);
    void AddMesh(const Statement& source, const Rig* rig, const std::string& path, engine::Json& renderer);
    void AddBakedTwin(const Statement& model, const Rig& rig, const std::string& name);

    const ModelLibrary& _library;
    const Statement& _model;
};

}  // namespace pack
