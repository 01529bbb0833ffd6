/*
 * Keeps the open archives by name and holds the tables that map file extensions to loaders and
 * JSON member names to component types. An archive comes in through `Open`, which unpacks it at
 * once, or through an `ArchiveRequest`, which unpacks it on another thread; both end in `Mount`.
 * Archives call back into `LoaderOf` to load their files, and the ".object" loader builds a tree
 * of game objects with `BuildTemplate`.
 */
#include "engine/assets/Assets.h"

#include "engine/animation/AnimationAssets.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Scene.h"
#include "engine/sound/AudioClip.h"
#include "engine/widgets/WorldPanel.h"

namespace engine {

// Unpacking starts here. As the future comes from `std::async`, destroying a request that was not
// taken waits for the unpacking to end.
ArchiveRequest::ArchiveRequest(std::string name, const std::filesystem::path& path)
    : _name(std::move(name)), _path(path), _files(std::async(std::launch::async, ReadArchive, path)) {}

bool ArchiveRequest::IsDone() const {
    // Under a virtual clock the speed of the disk must not decide in which frame a load ends.
    if (!_files.valid() || !App().Host.IsRealTime()) return true;
    return _files.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// If the archive was opened in the meantime, that one is returned and the unpacked files go
// unused, since mounting them would destroy it along with its cache. `get` rethrows what
// `ReadArchive` threw and leaves the future invalid, so a second call goes through `Open`.
Archive& ArchiveRequest::Take() {
    Assets& assets = Shared<Assets>();
    return assets.IsOpen(_name) || !_files.valid() ? assets.Open(_name) : assets.Mount(_name, _files.get(), _path);
}

Assets::Assets() {
    AddLoader(".object", [this](Archive& archive, const std::string& file) {
        GameObject& root = BuildTemplate(ParseJson(archive.Read(file)), archive, Shared<Scene>().Templates());
        // "props/Tower.object" without a name of its own becomes "Tower".
        if (root.Name.empty()) root.Name = std::filesystem::path(file).stem();
        // The pointer doesn't delete the object: its deleter asks the object to destroy itself,
        // and the `Ref` skips that if it is gone already, as when the scene was cleared first.
        return std::shared_ptr<Object>(&root, [alive = Ref(root)](Object*) {
            if (alive) alive->DestroyImmediate();
        });
    });
    AddLoader(".wav", [](Archive& archive, const std::string& file) {
        return std::make_shared<AudioClip>(AudioClip::FromWav(archive.Read(file)));
    });
    AddAnimationAssets(*this);
    AddComponentType<BoxCollider>("BoxCollider");
    AddComponentType<CylinderCollider>("CylinderCollider");
    AddComponentType<CapsuleCollider>("CapsuleCollider");
    AddRenderAssets(*this);
    AddComponentType<WorldPanel>("WorldPanel");
}

Archive& Assets::Open(const std::string& name) {
    if (const auto open = _open.find(name); open != _open.end()) return *open->second;
    const std::filesystem::path path = App().Host.Device().AssetFolder / name;
    return Mount(name, ReadArchive(path), path);
}

ArchiveRequest Assets::OpenAsync(const std::string& name) const {
    return {name, App().Host.Device().AssetFolder / name};
}

// An archive already open under this name is destroyed, and references to it end with it.
Archive& Assets::Mount(const std::string& name, ArchiveFiles files, std::filesystem::path source) {
    return *(_open[name] = std::make_unique<Archive>(name, std::move(files), std::move(source)));
}

void Assets::AddLoader(std::string extension, Loader loader) {
    _loaders[std::move(extension)] = std::move(loader);
}

// Only the last extension counts, dot included and case as written. The pointer stays good when
// other loaders are added, because map entries don't move.
const Assets::Loader* Assets::LoaderOf(const std::string& file) const {
    const auto found = _loaders.find(std::filesystem::path(file).extension());
    return found == _loaders.end() ? nullptr : &found->second;
}

GameObject& Assets::BuildTemplate(const Json& description, Archive& archive, GameObject& parent) const {
    GameObject& object = GameObject::Create("", &parent);
    for (const auto& [member, value] : description.items()) {
        if (member == "Name") {
            ReadJson(value, object.Name);
        } else if (member == "Tag") {
            ReadJson(value, object.Tag);
        } else if (member == "Layer") {
            object.SetLayer(value.is_string() ? NameToLayer(FromJson<std::string>(value)) : FromJson<int>(value));
        } else if (member == "Active") {
            object.SetActive(FromJson<bool>(value));
        } else if (member == "Position") {
            object.SetLocalPosition(FromJson<Vec3>(value));
        } else if (member == "Rotation") {
            object.SetLocalEulerAngles(FromJson<Vec3>(value));
        } else if (member == "Scale") {
            object.SetLocalScale(FromJson<Vec3>(value));
        } else if (member == "Children") {
            for (const Json& child : value) BuildTemplate(child, archive, object);
        } else if (const auto type = _componentTypes.find(member); type != _componentTypes.end()) {
            // Any other member is looked up as a component type: the component is added first,
            // then reads its own settings, with the archive at hand for files it refers to.
            type->second(object).Read(value, archive);
        } else {
            // A misspelt member stops the load instead of going unnoticed.
            Fail("\"{}\" is neither a member of an object nor a component", member);
        }
    }
    return object;
}

}  // namespace engine
