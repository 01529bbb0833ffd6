/*
 * Packs the shaders and the handwritten parts of the scene. Shaders are written out with their
 * includes; SVG pictures are drawn as PNG, and the other files of templates and effects are read
 * as JSON, checked for the pictures and shaders they name, and packed again. A fault in a source
 * ends the step with a ContentError that names the file.
 */
#include "pack/templates/TemplateSteps.h"

#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/render/Image.h"

namespace fs = std::filesystem;
using namespace engine;

namespace pack {
namespace {

// Replaces each include line by the text of the file, calling itself for includes within includes.
// Paths are relative to the file that includes them. Only a line that begins exactly with the
// include text counts, so an indented one stays as it is.
std::string WithIncludes(const fs::path& file, int depth = 0) {
    constexpr std::string_view kInclude = "#include \"";
    constexpr int kDeepest = 8;
    std::istringstream lines(ReadFile(file));
    std::string source;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            // The prefix holds the opening quote. In `#include "fog.h"` the name starts at 10 and
            // the last quote is at 15, which leaves 5 characters.
            const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
            const fs::path included = file.parent_path() / name;
            if (!fs::is_regular_file(included)) throw ContentError(file, number, "there is no file " + name);
            // The packed shader has depth 0, so includes may nest eight deep; going deeper is
            // taken for a circle, which would otherwise never end.
            if (depth == kDeepest) throw ContentError(file, number, name + " includes itself");
            line = WithIncludes(included, depth + 1);
        }
        source += line + '\n';
    }
    return source;
}

std::string Rasterised(const fs::path& file, float scale) {
    const std::string source = ReadSvgSource(file);
    try {
        return Image::FromSvg(source, scale).ToPng();
    } catch (const std::exception& error) {
        throw ContentError(file, 0, error.what());
    }
}

// Walks objects and arrays to any depth. The items of an array are named by their index, so
// "Shader" matches only a member of an object.
void CheckPicturesAndShaders(const Job& job, const fs::path& file, const Json& json) {
    for (const auto& [name, value] : json.items()) {
        if (value.is_structured()) CheckPicturesAndShaders(job, file, value);
        if (!value.is_string()) continue;
        const auto text = value.get<std::string>();
        // A picture with a colon in its name is not looked for beside the file. "glow.png" needs a
        // "glow.svg" in the same folder, since the PNG is made from it.
        const bool isOwnPicture = text.ends_with(".png") && text.find(':') == std::string::npos;
        const fs::path source = isOwnPicture ? fs::path(file.parent_path() / text).replace_extension(".svg")
                                             : job.Content / "shaders" / (text + ".shader");
        if ((isOwnPicture || name == "Shader") && !fs::exists(source)) {
            throw ContentError(file, LineOf(file, text), "there is no " + source.filename().string());
        }
    }
}

// Names keep their path below the folder. Whatever is not an SVG has to be JSON.
void PackFolder(Job& job, const fs::path& folder, const std::string& archive) {
    for (const fs::path& file : job.Sources(folder)) {
        fs::path name = file.lexically_relative(job.Content / folder);
        if (file.extension() == ".svg") {
            job.Add(archive, name.replace_extension(".png"), Rasterised(file, 1));
            continue;
        }
        const Json json = ReadJsonSource(file);
        CheckPicturesAndShaders(job, file, json);
        job.Add(archive, name, json.dump());
    }
}

/// A sprite is drawn at twice its own size, at which 100 pixels are one unit. A ".sprite" file beside it may say more.
void PackSprite(Job& job, const fs::path& picture) {
    constexpr float kScale = 2;
    const std::string key = "Sprite/" + picture.stem().string();
    // Both numbers grow with kScale, so the size in the scene stays the same: a picture 50 wide
    // becomes 100 pixels at 200 per unit, half a unit.
    Json sprite{{"Texture", key + ".png"}, {"PixelsPerUnit", 100 * kScale}};
    const fs::path details = fs::path(picture).replace_extension(".sprite");
    // Members of the details file replace the defaults above.
    if (fs::exists(details)) sprite.update(ReadJsonSource(details));
    job.Add("resources", key + ".png", Rasterised(picture, kScale));
    job.Add("resources", key + ".sprite", sprite.dump());
}

void PackShaders(Job& job) {
    for (const fs::path& file : job.Sources("shaders", ".shader"))
        job.Add("shaders", file.filename(), WithIncludes(file));
}

void PackTemplates(Job& job) {
    // Each folder becomes an archive of its own name; loose files beside the folders are passed
    // over.
    for (const fs::directory_entry& folder : fs::directory_iterator(job.Content / "templates")) {
        const fs::path archive = folder.path().filename();
        if (folder.is_directory()) PackFolder(job, "templates" / archive, archive);
    }
    PackFolder(job, "effects", "uieffect");
    for (const fs::path& picture : job.Sources("sprites", ".svg")) PackSprite(job, picture);
}

}  // namespace

Step ShaderStep() {
    return {"shaders", {"shaders"}, PackShaders};
}

// "shaders" is listed because the check of shader names looks there, though this step packs
// nothing from it.
Step TemplateStep() {
    return {"templates", {"templates", "effects", "sprites", "shaders"}, PackTemplates};
}

}  // namespace pack
