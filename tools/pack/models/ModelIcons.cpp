/*
 * Reads the icon definitions of the model library and draws them. ListModelIcons reads only the
 * head of each definition, which gives names and packages without building a shape.
 * RenderModelIcons runs Render for the icons in parallel: it reads the head and the options into a
 * Shot, has the Sculptor build the faces, and rasterises them. The tasks share one library, which
 * they only read.
 */
#include "pack/models/ModelIcons.h"

#include <fstream>

#include "pack/Packer.h"
#include "pack/models/InParallel.h"
#include "pack/models/Rasteriser.h"
#include "pack/models/Sculptor.h"

namespace pack {
namespace {

engine::Vec3 ReadColor(const ModelLibrary& library, WordReader& words) {
    const auto paint = library.FindPaint(words.Word(), words.Source);
    if (!paint) words.Source.Refuse("\"side\" takes a light colour and a dark one");
    // Only the colour is used, so the palette word "side" gives plain white here.
    return paint->Color;
}

void ReadShotOption(const ModelLibrary& library, WordReader& words, Shot& shot) {
    if (words.Accept("size")) {
        // Braces evaluate from left to right, so the width is read before the height.
        shot.Size = {words.Count(), words.Count()};
    } else if (words.Accept("view")) {
        shot.Angles = words.Pair();
    } else if (words.Accept("frame")) {
        shot.Frame = engine::Vec4{words.Triple(), words.Number()};
    } else if (words.Accept("outline")) {
        shot.Outline = words.Number();
    } else if (words.Accept("side")) {
        shot.Light = ReadColor(library, words);
        shot.Dark = ReadColor(library, words);
    } else {
        words.RefuseNext("an option of an icon");
    }
}

ModelIcon ReadHead(WordReader& words) {
    // The name comes first in the source but second in ModelIcon, so it has to be read before the
    // package.
    const std::string& name = words.Word();
    words.Expect("in");
    return {words.Word(), name};
}

ModelIcon Render(const ModelLibrary& library, const Statement& definition) {
    WordReader words(definition);
    ModelIcon icon = ReadHead(words);
    // "rig" and "coarse" are accepted only in this order and before the options. The options may
    // come in any order, and a repeated one replaces the earlier value.
    const Rig* rig = words.Accept("rig") ? &library.ReadRig(words) : nullptr;
    const Detail detail = words.Accept("coarse") ? Detail::Coarse : Detail::Fine;
    Shot shot;
    while (!words.AtEnd()) ReadShotOption(library, words, shot);

    Faces faces = Sculptor(library, rig, detail).Build(definition);
    if (faces.empty()) definition.Refuse("this icon shows nothing");
    icon.Picture = Rasterise(std::move(faces), shot);
    return icon;
}

}  // namespace

std::vector<ModelIcon> ListModelIcons(const Job& job) {
    const ModelLibrary library(job);
    std::vector<ModelIcon> icons;
    for (const Statement* definition : library.Icons) {
        WordReader words(*definition);
        icons.push_back(ReadHead(words));
    }
    return icons;
}

std::vector<ModelIcon> RenderModelIcons(const Job& job) {
    const ModelLibrary library(job);
    const std::filesystem::path copies = job.BuildFolder / "icons";
    std::filesystem::create_directories(copies);
    // The library and the folder path outlive the tasks even when one throws, because the future
    // of a std::async task waits for it on destruction.
    return InParallel(library.Icons, [&](const Statement* definition) {
        ModelIcon icon = Render(library, *definition);
        std::ofstream(copies / (icon.Name + ".png"), std::ios::binary) << icon.Picture.ToPng();
        return icon;
    });
}

}  // namespace pack
