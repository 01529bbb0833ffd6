/*
 * Turns each JSON recipe under "sounds" into a WAV file for the archive, after checking that the
 * sound table names only recipes that exist. Errors from a recipe are rethrown as ContentError
 * with the source file.
 */
#include "pack/sounds/SoundStep.h"

#include "config/tables/SoundConfig.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "framework/resources/AssetsBundles.h"
#include "pack/sounds/Synthesizer.h"
#include "pack/tables/TableSources.h"

namespace pack {

namespace {

std::string WavOf(const std::filesystem::path& source) {
    const engine::Json json = ReadJsonSource(source);
    try {
        // Refusing unknown members makes a misspelt name an error, where it would otherwise leave
        // the default in place unnoticed.
        return Synthesize(engine::FromJson<SoundRecipe>(json, engine::UnknownMembers::Refuse)).ToWav();
    } catch (const RecipeError& error) {
        throw ContentError(source, LineOf(source, error.Culprit), error.what());
    } catch (const std::exception& error) {
        throw ContentError(source, 0, error.what());
    }
}

/// Every clip goes into the archive Sound, and a play of a clip that is not there is silent.
void CheckSoundRows(const Job& job) {
    const TableSources tables(job);
    for (const Pellory::SoundConfig& row : tables.Rows<Pellory::SoundConfig>()) {
        tables.Require(Pellory::BundleName(row.ABName).File() == "sound", row,
                       "ABName: the clips are in the archive Sound, not in \"{}\"", row.ABName);
        tables.Require(std::filesystem::is_regular_file(job.Content / "sounds" / (row.ClipName + ".json")), row,
                       "ClipName: there is no sounds/{}.json", row.ClipName);
    }
}

void PackSounds(Job& job) {
    // Comes first, so that a bad row stops the step before any clip is made.
    CheckSoundRows(job);
    for (const std::filesystem::path& source : job.Sources("sounds", ".json")) {
        const std::string file = source.stem().string() + ".wav";
        std::string wav = WavOf(source);
        // The copy must be written before the next line moves the data out of `wav`.
        engine::ReplaceFile(job.BuildFolder / "sounds" / file, wav);
        job.Add("sound", file, std::move(wav));
    }
}

}  // namespace

Step SoundStep() {
    return {"sounds", {"sounds", "tables"}, PackSounds};
}

}  // namespace pack
