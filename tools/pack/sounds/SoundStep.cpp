#include "pack/sounds/SoundStep.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "pack/sounds/Synthesizer.h"

namespace pack {

namespace {

std::string WavOf(const std::filesystem::path& source) {
    const engine::Json json = ReadJsonSource(source);
    try {
        return Synthesize(engine::FromJson<SoundRecipe>(json, engine::UnknownMembers::Refuse)).ToWav();
    } catch (const RecipeError& error) {
        throw ContentError(source, LineOf(source, error.Culprit), error.what());
    } catch (const std::exception& error) {
        throw ContentError(source, 0, error.what());
    }
}

void PackSounds(Job& job) {
    for (const std::filesystem::path& source : job.Sources("sounds", ".json")) {
        const std::string file = source.stem().string() + ".wav";
        std::string wav = WavOf(source);
        engine::ReplaceFile(job.BuildFolder / "sounds" / file, wav);
        job.Add("sound", file, std::move(wav));
    }
}

}  // namespace

Step SoundStep() {
    return {"sounds", {"sounds"}, PackSounds};
}

}  // namespace pack
