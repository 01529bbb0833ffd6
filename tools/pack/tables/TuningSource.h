#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "pack/Packer.h"

namespace pack {

/// The asset of a file of content/tuning; throws a `ContentError` when the file does not fit its record.
std::shared_ptr<engine::Object> ReadTuning(const std::filesystem::path& file);

template <class Asset>
Asset ReadTuning(const Job& job, const std::string& name) {
    return static_cast<const Asset&>(*ReadTuning(job.Content / "tuning" / (name + ".json")));
}

/// The error for a complaint of `engine::ReadJson`, at the line of the member that the complaint leads to.
ContentError MemberError(const std::filesystem::path& file, const std::string& complaint);

}  // namespace pack
