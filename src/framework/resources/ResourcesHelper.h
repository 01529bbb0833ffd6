#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/resources/AssetsBundles.h"

namespace engine {
class AudioClip;
class Sprite;
class Texture;
}  // namespace engine

namespace Pellory {

/// Reaches the built-in resources, and downloads pictures and sounds through a file cache.
class ResourcesHelper {
public:
    /// Receives null when the download failed or is not of that kind.
    template <class Asset>
    using Receiver = std::function<void(std::shared_ptr<Asset>)>;

    /// Null when there is no such resource.
    static std::shared_ptr<engine::Object> Load(const std::string& path);
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);

    /// A new instance of an archive's template, under `parent` or "[Root]". Throws when there is no such template.
    static engine::GameObject& GetAsset(AssetsBundles bundle, const std::string& name,
                                        engine::GameObject* parent = nullptr);
    /// The same for a built-in resource, but it is the template itself that moves there.
    static engine::GameObject& GetAsset(const std::string& name, engine::GameObject* parent = nullptr);

    /// Each makes `callback` the receiver of its kind, for later downloads too, and starts `Load` on `host`.
    static void DownLoad(engine::Component& host, const std::string& url, const std::string& identifyId,
                         Receiver<engine::Texture> callback);
    static void DownLoad(engine::Component& host, const std::string& url, const std::string& identifyId,
                         Receiver<engine::Sprite> callback);
    static void DownLoad(engine::Component& host, const std::string& url, const std::string& identifyId,
                         Receiver<engine::AudioClip> callback);
    /// Hands the receivers the cache's file "suffix/identifyId.suffix", downloading it first when it is not there.
    /// An id or a suffix that would lead out of the cache is logged and counts as a failed download.
    static engine::Routine Load(std::string url, std::string identifyId);
};

}  // namespace Pellory
