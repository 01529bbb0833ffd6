/*
 * Packs the layouts and pictures of the user interface, and the icons drawn from models. PackUi
 * adds the sources to the job first and then tries them out: it starts an application on a
 * headless host, mounts the archives and creates each layout once, so that a fault shows while
 * packing. The same run checks that the models and icons of skins exist. PackIcons is a step of
 * its own, so the trial uses placeholders for its pictures.
 */
#include "pack/ui/UiSteps.h"

#include <map>
#include <set>

#include "config/tables/LanguageConfig.h"
#include "config/tables/SkinConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/widgets/Packages.h"
#include "engine/widgets/layout/Package.h"
#include "host/HeadlessHost.h"
#include "pack/models/ModelIcons.h"
#include "pack/models/ModelLibrary.h"
#include "pack/models/WordReader.h"
#include "pack/tables/TableSources.h"

namespace fs = std::filesystem;
using namespace engine;

namespace pack {
namespace {

constexpr const char* kSettings = "settings.json";

/// By package, then by name without the extension.
using Sources = std::map<std::string, std::map<std::string, fs::path>>;

// The first folder below "ui" is the package, and deeper folders do not count:
// "shop/icons/coin.png" is "coin" of "shop". As names lose their extension, "coin.xml" and
// "coin.svg" in one package collide.
Sources FindSources(const Job& job) {
    Sources sources;
    for (const fs::path& file : job.Sources("ui")) {
        const fs::path inside = file.lexically_relative(job.Content / "ui");
        const fs::path kind = file.extension();
        if (!inside.has_parent_path() || (kind != ".xml" && kind != ".svg" && kind != ".png")) {
            throw ContentError(file, 0, "this is neither a layout nor a picture of a package");
        }
        const auto [first, isNew] = sources[*inside.begin()].emplace(file.stem(), file);
        if (!isNew) throw ContentError(file, 0, "its name is taken by " + first->second.string());
    }
    return sources;
}

/// An icon need only be there, so a dot stands in for it.
void MountPackages(const Job& job) {
    // Works on a copy, so that the dots do not get into the packed archives and the files can be
    // moved out of it.
    auto archives = job.Archives;
    // Creates the shared archive if the job has none yet, as CheckSkins opens that package in any
    // case.
    archives[Packages::ArchiveOf(Package::kShared)];
    const std::string dot = Image({1, 1}).ToPng();
    for (const ModelIcon& icon : ListModelIcons(job))
        archives[Packages::ArchiveOf(icon.Package)][icon.Name + ".png"] = dot;
    for (auto& [name, files] : archives) Shared<Assets>().Mount(name, std::move(files));
}

// Being found is enough for a picture. A layout is created and destroyed at once, only to bring
// out its errors; the styles are not created as a layout of their own.
void Try(Package& package, const std::string& name) {
    if (package.FindPicture(name)) return;
    if (name != Package::kStyles) Shared<Packages>().Create(package.Name(), name).Destroy();
}

/// A skin's model and icon are looked for only when a player opens the shop or wears it, so they are checked here.
void CheckSkins(const Job& job, const TableSources& tables) {
    const auto lower = [](std::string name) {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold.
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return name;
    };
    std::set<std::pair<std::string, std::string>> models;
    const ModelLibrary library(job);
    for (const Statement* model : library.Models) {
        // A model statement begins with its name, "in" and its archive: "helm in skins" is stored
        // as {"skins", "helm"}, the order in which a skin is looked up.
        WordReader words(*model);
        const std::string name = words.Word();
        words.Expect("in");
        models.emplace(words.Word(), name);
    }
    Package& icons = Shared<Packages>().Open(Package::kShared);
    for (const Pellory::SkinConfig& skin : tables.Rows<Pellory::SkinConfig>()) {
        tables.Require(models.contains({lower(skin.ABName), skin.ModelID}), skin, "ModelID: {} has no model {}",
                       lower(skin.ABName), skin.ModelID);
        tables.Require(icons.FindPicture(skin.Icon), skin, "Icon: {} has no picture {}", Package::kShared, skin.Icon);
    }
}

// The order counts: the packages must be mounted and TextOf set before the first layout is
// created.
void Check(const Job& job, const Sources& sources) {
    const TableSources tables(job);
    host::HeadlessHost host({});
    Settings settings;
    settings.Load(job.Content / kSettings);
    const Application application(host, settings);
    MountPackages(job);
    // Layouts are tried with their English texts, and an id without a row ends in an error.
    Shared<Packages>().TextOf = [&tables](int id) {
        if (const auto* text = tables.Find<Pellory::LanguageConfig>(id)) return text->English;
        Fail("There is no text {}", id);
    };
    CheckSkins(job, tables);
    try {
        for (const auto& [package, files] : sources) {
            for (const auto& file : files) Try(Shared<Packages>().Open(package), file.first);
        }
    } catch (const LayoutError& error) {
        // The fault may lie in another package than the one being tried, so the source is looked
        // up by the package and file that the error names.
        throw ContentError(sources.at(error.Package).at(Archive::KeyOf(error.File)), error.Line, error.Reason);
    }
}

void PackUi(Job& job) {
    const Sources sources = FindSources(job);
    for (const auto& [package, files] : sources) {
        for (const auto& [name, file] : files) {
            // An SVG is packed as its source text here, not drawn as a PNG.
            std::string bytes = file.extension() == ".svg" ? ReadSvgSource(file) : ReadFile(file);
            job.Add(Packages::ArchiveOf(package), file.filename(), std::move(bytes));
        }
    }
    // Has to follow the loop above, because it mounts what the job's archives hold by now.
    Check(job, sources);
}

void PackIcons(Job& job) {
    for (const ModelIcon& icon : RenderModelIcons(job)) {
        job.Add(Packages::ArchiveOf(icon.Package), icon.Name + ".png", icon.Picture.ToPng());
    }
}

}  // namespace

Step IconStep() {
    return {"icons", {"models"}, PackIcons};
}

// Only files from "ui" are packed; the other sources are listed because Check reads them.
Step UiStep() {
    return {"ui", {"ui", "models", "tables", kSettings}, PackUi};
}

}  // namespace pack
