#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneInstance.h"
#include "framework/resources/AssetsBundles.h"
#include "framework/resources/GameObjectHelper.h"

namespace Helper {
class GameObjectPool;
}

namespace Pellory {

/// An archive that is loading in the background.
struct AssetBundleAsyncLoad {
    std::string assetBundleName;
    bool isCached = false;
    std::optional<engine::ArchiveRequest> assetBundleCreateRequest;  ///< None when it is cached.
    engine::Action onComplete;
};

/// Loads archives, hands out their assets by key and makes scene objects of their templates. Every archive gets a main
/// object whose `ReferenceCollector` lists its top-level files, each under its name without the extension.
/// A missing or damaged archive is an `engine::FatalError`; a missing key is logged and answered with null.
class ResourcesService : public engine::SceneInstance<ResourcesService> {
public:
    void LoadBundle(const BundleName& name);
    /// For an archive that others refer to. Archives are unpacked into memory and stay, so it needs no special care.
    void LoadDependenciesBundle(const BundleName& name) { LoadBundle(name); }
    /// At most one load completes in a frame, and never in the call itself.
    std::shared_ptr<AssetBundleAsyncLoad> LoadBundleAsync(const BundleName& name);
    /// False while an archive is loading in the background.
    static bool asyncLoadCompleted();
    bool IsABLoaded(const BundleName& name) const { return _loaded.contains(name.File()); }
    /// Gives back one of the references that `GetGameObject` counts, and closes the archive when none is left.
    void UnloadBundle(const BundleName& name);

    /// The main object of a loaded archive; any other name is an `engine::FatalError`.
    engine::GameObject& GetAsset(const BundleName& bundleName, const std::string& name = "") const;
    /// An asset of a loaded archive.
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& assetName, const BundleName& bundleName) const {
        std::shared_ptr<T> asset = GameObjectHelper::Get<T>(GetAsset(bundleName), assetName);
        if (!asset) engine::LogError("{} not in {}", assetName, bundleName.Text);
        return asset;
    }
    std::vector<std::shared_ptr<engine::Object>> GetAllAsset(const BundleName& bundleName) const;

    /// A new, unpooled instance of a loaded archive's template, or of its main object.
    engine::GameObject* GetGameObject(const BundleName& bundleName, const std::string& name);
    engine::GameObject& GetGameObject(const BundleName& bundleName);

    /// An instance from the pool "asset@archive", under "[Root]" or as placed. Loads the archive when it has to.
    engine::GameObject* GetObjFromBundlePool(const std::string& assetName, const BundleName& bundleName);
    engine::GameObject* GetObjFromBundlePool(const std::string& assetName, const BundleName& bundleName,
                                             engine::Vec3 position, engine::Vec3 eulerAngles,
                                             engine::GameObject* parent);
    engine::GameObject& GetObjFromBundlePool(const std::string& assetName, const BundleName& bundleName,
                                             Helper::GameObjectPool& pool);
    /// A pooled instance of an archive's main object.
    engine::GameObject& GetObjFromPool(const BundleName& bundleName);
    /// A pooled instance of the built-in resource "path/name".
    engine::GameObject* GetObjFromResourcesPool(const std::string& name, const std::string& path);

    void Update() override;

private:
    struct ABInfo {
        engine::Ref<engine::GameObject> mainObject;
        int refCount = 0;
    };

    void Keep(const std::string& file, engine::Archive& archive);
    /// Registers the pool of a template unless it is there; false when the archive lacks the template.
    bool PreparePool(const std::string& assetName, const BundleName& bundleName);

    std::map<std::string, ABInfo> _loaded;
    engine::OrderedMap<std::string, std::shared_ptr<AssetBundleAsyncLoad>> _loading;
};

}  // namespace Pellory
