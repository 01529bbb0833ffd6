/*
 * Finds built-in resources, places objects in the scene and fetches media through a file cache. A
 * DownLoad stores its callback in the shared Receivers and starts Load, which reads the cached
 * file or requests the address and passes the bytes to Deliver. Deliver offers them to each
 * receiver that is set, decoded for its kind.
 */
#include "framework/resources/ResourcesHelper.h"

#include "engine/core/Files.h"
#include "engine/render/Sprite.h"
#include "engine/sound/AudioClip.h"
#include "engine/web/WebRequest.h"
#include "framework/net/HttpHelper.h"
#include "framework/resources/PathHelper.h"
#include "framework/resources/ResourcesService.h"
#include "framework/scene/Define.h"

namespace Pellory {

using namespace engine;

namespace {

struct Receivers {
    ResourcesHelper::Receiver<Texture> textureCacheEvent;
    ResourcesHelper::Receiver<Sprite> spriteCacheEvent;
    ResourcesHelper::Receiver<AudioClip> clipCacheEvent;
};

GameObject& Place(GameObject* object, const std::string& name, GameObject* parent) {
    if (!object) Fail("Prefabs {} not found!", name);
    object->SetParent(parent ? parent : &Define::Root());
    return *object;
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero character in the set, where a plain C string would end before
    // it.
    return !name.empty() && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

// Takes the receiver by value, so a callback that starts another DownLoad may replace the shared
// one while its copy still runs. The call stands outside the try, so errors of the callback itself
// are not caught here.
template <class Asset, class Decoder>
void Offer(ResourcesHelper::Receiver<Asset> receiver, const std::string& bytes, Decoder decode) {
    if (!receiver) return;
    std::shared_ptr<Asset> asset;
    try {
        if (!bytes.empty()) asset = std::make_shared<Asset>(decode(bytes));
    } catch (const std::runtime_error& error) {
        LogWarning("A download cannot be used: {}", error.what());
    }
    receiver(asset);
}

/// No bytes stand for a failure.
void Deliver(const std::string& bytes) {
    const auto picture = [](const std::string& file) { return Image::Decode(file).Premultiplied(); };
    const auto texture = [&](const std::string& file) { return std::make_shared<Texture>(picture(file)); };
    Offer(Shared<Receivers>().textureCacheEvent, bytes, picture);
    Offer(Shared<Receivers>().spriteCacheEvent, bytes, texture);
    Offer(Shared<Receivers>().clipCacheEvent, bytes, AudioClip::FromWav);
}

}  // namespace

std::shared_ptr<Object> ResourcesHelper::Load(const std::string& path) {
    return Shared<Assets>().Resources().Find(path);
}

std::shared_ptr<Sprite> ResourcesHelper::LoadSprite(const std::string& path) {
    return Shared<Assets>().Resources().Find<Sprite>(path);
}

// The archive has to be loaded already, and the instance counts as one reference until
// UnloadBundle gives it back.
GameObject& ResourcesHelper::GetAsset(AssetsBundles bundle, const std::string& name, GameObject* parent) {
    return Place(ResourcesService::Instance().GetGameObject(bundle, name), name, parent);
}

GameObject& ResourcesHelper::GetAsset(const std::string& name, GameObject* parent) {
    return Place(Shared<Assets>().Resources().Find<GameObject>(name).get(), name, parent);
}

void ResourcesHelper::DownLoad(Component& host, const std::string& url, const std::string& identifyId,
                               Receiver<Texture> callback) {
    // Stored before the routine starts, because Load can answer in its first step, when it refuses
    // a name.
    Shared<Receivers>().textureCacheEvent = std::move(callback);
    host.StartRoutine(Load(url, identifyId));
}

void ResourcesHelper::DownLoad(Component& host, const std::string& url, const std::string& identifyId,
                               Receiver<Sprite> callback) {
    Shared<Receivers>().spriteCacheEvent = std::move(callback);
    host.StartRoutine(Load(url, identifyId));
}

void ResourcesHelper::DownLoad(Component& host, const std::string& url, const std::string& identifyId,
                               Receiver<AudioClip> callback) {
    Shared<Receivers>().clipCacheEvent = std::move(callback);
    host.StartRoutine(Load(url, identifyId));
}

// The strings come by value because the routine outlives the call that started it. An empty
// address ends it without telling any receiver.
Routine ResourcesHelper::Load(std::string url, std::string identifyId) {
    if (url.empty()) co_return;
    // "pics/a.png" gives "png", and with the id 7 the file "png/7.png". Without a dot, npos plus
    // one wraps to 0 and the whole address is taken, to be refused below if it contains a slash.
    const std::string suffix = url.substr(url.rfind('.') + 1);
    if (!IsPlainName(suffix) || !IsPlainName(identifyId)) {
        LogError("\"{}.{}\" is no name for a file of the download cache", identifyId, suffix);
        Deliver("");
        co_return;
    }
    const std::filesystem::path file = PathHelper::cachePath() / suffix / (identifyId + "." + suffix);
    const bool isCached = std::filesystem::exists(file);
    WebCall call = isCached ? WebCall::File(file) : WebCall::Get(HttpHelper::GetUrl(url));
    const std::shared_ptr<WebRequest> request = WebRequest::Send(std::move(call));
    while (!request->IsDone()) co_await NextFrame();

    const bool succeeded = request->Error().empty();
    // Only fresh bytes are written; a file that came from the cache is left as it is.
    if (succeeded && !isCached) Guarded([&] { ReplaceFile(file, request->Body()); });
    Deliver(succeeded ? request->Body() : "");
}

}  // namespace Pellory
