/*
 * Reads a tuning file into its asset and turns a complaint about it into an error with a line.
 */
#include "pack/tables/TuningSource.h"

#include "config/tuning/TuningAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace pack {

std::shared_ptr<engine::Object> ReadTuning(const std::filesystem::path& file) {
    const engine::Json json = ReadJsonSource(file);
    try {
        return TuningAsset::Named(file.stem().string()).Read(json);
    } catch (const std::exception& error) {
        throw MemberError(file, error.what());
    }
}

ContentError MemberError(const std::filesystem::path& file, const std::string& complaint) {
    const std::string text = engine::ReadFile(file);
    std::size_t offset = 0;
    // For "TwoGame: SaveStep: there is no step", this finds "TwoGame" in quotes, then "SaveStep"
    // from there on. A part that is not found is skipped.
    for (std::size_t start = 0, end = 0; (end = complaint.find(": ", start)) != std::string::npos; start = end + 2) {
        const std::size_t member = text.find('"' + complaint.substr(start, end - start) + '"', offset);
        if (member != std::string::npos) offset = member;
    }
    return {file, offset == 0 ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n')),
            complaint};
}

}  // namespace pack
