/*
 * Loads archives and turns their templates into scene objects, pooled or not. Whether opened
 * directly or by a background request that Update completes, an archive ends in Keep, which lists
 * its assets on a main object. GetAsset reads from there and throws for an archive that is not
 * loaded. GetGameObject counts references for UnloadBundle, whereas the pooled getters count none.
 */
#include "framework/resources/ResourcesService.h"

#include "engine/scene/Scene.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/resources/ReferenceCollector.h"
#include "framework/scene/Define.h"
#include "framework/text/Parse.h"

namespace Pellory {

using namespace engine;
using Helper::ObjectPoolHelper;

namespace {

// The asset "boom" of UiEffect gives "boom@UiEffect". The archive's text is used as written, so a
// different case makes another pool for the same file.
std::string PoolName(const std::string& assetName, const BundleName& bundleName) {
    return assetName + "@" + bundleName.Text;
}

// Takes the object out of its pool's holder; the name decides which pool a later Push returns it
// to.
GameObject& UnderRoot(GameObject& object, std::string name) {
    object.Name = std::move(name);
    object.SetParent(&Define::Root());
    return object;
}

/// Files in folders are reached through the templates that name them.
std::vector<ReferenceCollectorData> TopLevelAssets(Archive& archive) {
    std::vector<ReferenceCollectorData> assets;
    for (const std::string& file : archive.Files()) {
        if (file.find('/') != std::string::npos || !Shared<Assets>().LoaderOf(file)) continue;
        assets.push_back({Archive::KeyOf(file), archive.Load(file)});
    }
    // Where a template and its mesh or material share a name, the key means the template.
    std::stable_partition(assets.begin(), assets.end(), [](const ReferenceCollectorData& entry) {
        // Templates move to the front because the collector keeps the first entry of a repeated
        // key. Being stable, the partition leaves the archive's order otherwise unchanged.
        return dynamic_cast<const GameObject*>(entry.gameObject.get()) != nullptr;
    });
    return assets;
}

}  // namespace

void ResourcesService::LoadBundle(const BundleName& name) {
    if (!IsABLoaded(name)) Keep(name.File(), Shared<Assets>().Open(name.File()));
}

void ResourcesService::Keep(const std::string& file, Archive& archive) {
    // An archive may be loaded directly while its background load is pending; a second Keep must
    // not replace the entry, or its reference count would start again at 0.
    if (_loaded.contains(file)) return;
    std::vector<ReferenceCollectorData> assets = TopLevelAssets(archive);
    GameObject& mainObject = GameObject::Create(file.substr(0, file.find('.')), &Shared<Scene>().Templates());
    mainObject.AddComponent<ReferenceCollector>(std::move(assets));
    _loaded[file] = {mainObject};
}

std::shared_ptr<AssetBundleAsyncLoad> ResourcesService::LoadBundleAsync(const BundleName& name) {
    const std::string file = name.File();
    // Requests for a pending file share one load, and with it the single onComplete.
    if (const auto* pending = _loading.Find(file)) return *pending;
    const auto load = std::make_shared<AssetBundleAsyncLoad>();
    load->assetBundleName = file;
    load->isCached = IsABLoaded(name);
    if (!load->isCached) load->assetBundleCreateRequest = Shared<Assets>().OpenAsync(file);
    // A cached archive is queued as well, so that the caller has time to set onComplete before
    // Update calls it.
    return _loading[file] = load;
}

bool ResourcesService::asyncLoadCompleted() {
    return !HasInstance() ||
           std::ranges::all_of(Instance()._loading, [](const auto& entry) { return entry.second->isCached; });
}

void ResourcesService::Update() {
    const auto ready = std::ranges::find_if(_loading, [](const auto& entry) {
        // isCached is tested first because a cached load has no request to ask.
        return entry.second->isCached || entry.second->assetBundleCreateRequest->IsDone();
    });
    if (ready == _loading.end()) return;
    const std::shared_ptr<AssetBundleAsyncLoad> load = ready->second;
    // Removed before the callback runs, so that onComplete may ask for the same archive again and
    // asyncLoadCompleted no longer counts this load.
    _loading.erase(load->assetBundleName);
    if (!load->isCached) Keep(load->assetBundleName, load->assetBundleCreateRequest->Take());
    if (load->onComplete) load->onComplete();
}

void ResourcesService::UnloadBundle(const BundleName& name) {
    const auto found = _loaded.find(name.File());
    // A count of 2 takes two calls; an archive that was never instantiated goes at the first, its
    // 0 becoming -1.
    if (found == _loaded.end() || --found->second.refCount > 0) return;
    found->second.mainObject->DestroyImmediate();
    _loaded.erase(found);
    Shared<Assets>().Close(name.File());
}

GameObject& ResourcesService::GetAsset(const BundleName& bundleName, const std::string& name) const {
    const std::string file = bundleName.File();
    const std::string wanted = name.empty() ? file : ToLower(name);
    const auto found = _loaded.find(file);
    if (found == _loaded.end() || found->second.mainObject->Name != wanted) {
        throw FatalError(fmt::format("not found asset: {} {}", file, wanted));
    }
    return *found->second.mainObject;
}

std::vector<std::shared_ptr<Object>> ResourcesService::GetAllAsset(const BundleName& bundleName) const {
    return GameObjectHelper::GetAll(GetAsset(bundleName));
}

GameObject* ResourcesService::GetGameObject(const BundleName& bundleName, const std::string& name) {
    const std::shared_ptr<GameObject> prefab = GetAsset<GameObject>(name, bundleName);
    if (!prefab) return nullptr;
    // Counted only once the template is found, so a null answer leaves nothing to give back. The
    // entry exists, as GetAsset would have thrown otherwise.
    ++_loaded.at(bundleName.File()).refCount;
    return &GameObject::Instantiate(*prefab);
}

GameObject& ResourcesService::GetGameObject(const BundleName& bundleName) {
    const GameObject& mainObject = GetAsset(bundleName);
    ++_loaded.at(bundleName.File()).refCount;
    return GameObject::Instantiate(mainObject);
}

bool ResourcesService::PreparePool(const std::string& assetName, const BundleName& bundleName) {
    ObjectPoolHelper& pools = ObjectPoolHelper::Instance();
    if (pools.HasPool(PoolName(assetName, bundleName))) return true;
    LoadBundle(bundleName);
    const std::shared_ptr<GameObject> prefab = GetAsset<GameObject>(assetName, bundleName);
    if (prefab) pools.AddPool(*prefab, PoolName(assetName, bundleName));
    return prefab != nullptr;
}

GameObject* ResourcesService::GetObjFromBundlePool(const std::string& assetName, const BundleName& bundleName) {
    if (!PreparePool(assetName, bundleName)) return nullptr;
    const std::string poolName = PoolName(assetName, bundleName);
    return &UnderRoot(*ObjectPoolHelper::Instance().Pop(poolName), poolName);
}

GameObject* ResourcesService::GetObjFromBundlePool(const std::string& assetName, const BundleName& bundleName,
                                                   Vec3 position, Vec3 eulerAngles, GameObject* parent) {
    if (!PreparePool(assetName, bundleName)) return nullptr;
    GameObject* object =
        ObjectPoolHelper::Instance().Pop(PoolName(assetName, bundleName), position, eulerAngles, parent);
    // Without a parent an idle instance is still under the pool's holder; this moves it out.
    object->SetParent(parent);
    return object;
}

GameObject& ResourcesService::GetObjFromBundlePool(const std::string& assetName, const BundleName& bundleName,
                                                   Helper::GameObjectPool& pool) {
    // The object is named after the registered pool, so that one has to exist when it is pushed back.
    PreparePool(assetName, bundleName);
    // Taken from the given pool but named after the registered one, which is where Push by the
    // object's name puts it.
    return UnderRoot(pool.Pop(), PoolName(assetName, bundleName));
}

GameObject& ResourcesService::GetObjFromPool(const BundleName& bundleName) {
    ObjectPoolHelper& pools = ObjectPoolHelper::Instance();
    // Loaded first, because GetAsset throws for an archive that is not.
    LoadBundle(bundleName);
    if (!pools.HasPool(bundleName.Text)) pools.AddPool(GetAsset(bundleName), bundleName.Text);
    return UnderRoot(*pools.Pop(bundleName.Text), bundleName.Text);
}

GameObject* ResourcesService::GetObjFromResourcesPool(const std::string& name, const std::string& path) {
    ObjectPoolHelper& pools = ObjectPoolHelper::Instance();
    // The resource "ui/window" gets the pool "ui@window".
    const std::string poolName = path + "@" + name;
    if (!pools.HasPool(poolName)) {
        const auto prefab = Shared<Assets>().Resources().Find<GameObject>(path + "/" + name);
        if (!prefab) return nullptr;
        pools.AddPool(*prefab, poolName);
    }
    return &UnderRoot(*pools.Pop(poolName), poolName);
}

}  // namespace Pellory
