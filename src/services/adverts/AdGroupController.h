#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/Singleton.h"
#include "services/adverts/AdGameObject.h"
#include "services/adverts/AdGroupUse.h"

namespace PelloryAd {

/// The advert waterfall. It keeps the cheap groups loaded, shows a ready one at once unless a dear group comes before
/// it, and otherwise loads all of the scene's groups and waits for the first that is ready. It serves one request at a
/// time.
class AdGroupController : public Singleton<AdGroupController> {
public:
    using Groups = std::span<const AdGroupUse>;

    AdGroupController();

    /// Also starts the publisher's SDK and the login.
    void Init();

    /// An empty scene id stands for group type 0.
    bool IsAnyAdReady(const std::string& sceneId) const;
    bool IsAnyAdReady(AdPrice adPrice, const std::string& sceneId) const;

    /// Replaces the previous request. `waitAct` runs when this one has to wait, and `completeAct` when its advert has
    /// ended. `outTimeAct` runs when 15 s pass with none ready, or with nothing heard of the one that was to be shown.
    void StartShow(const std::string& sceneId, const engine::Action& waitAct, std::function<void(bool)> completeAct,
                   engine::Action outTimeAct);
    /// Another way to wait, which loads only two groups at a time.
    void ShowLoadIos(Groups groups);
    void CancelWait();
    const std::string& CurSceneId() const { return _curSceneId; }

    void PreLoad();
    void OnShowLoad();
    void OnCloseReloadAd() { OnShowLoad(); }

    // What a platform reports.
    void OnStartShow(const std::string& /*unitId*/, AdPlatform, AdType, const std::string& /*placementId*/) {
        OnShowLoad();
    }
    /// The end of an advert. It ends the request only when it names the advert that the request showed, by its unit or
    /// by its kind, or names neither.
    void OnUnitClosed(const std::string& unitId, bool showSuccess, std::optional<AdType> adType = std::nullopt);
    void OnAdClick(const std::string& unitId, AdType adType);
    void OnPlacementReady(const std::string& placementId);
    void OnPlacementLoadError(const std::string& placementId, bool isNoFill, const std::string& error);

    void AddVideoTimes(int count);
    void AddVideoClickTimes(int count);

    /// The row whose id is spelt so, or null.
    static const Pellory::AdUnit* TryGetAdUnitData(const std::string& id);
    static std::string GetAdPlatformString(AdPlatform platform);
    static std::string GetTrackingIOAdPlatform(AdPlatform platform);

private:
    void InitAdGroup();
    void InitAdScene();
    /// None for a scene that has no row.
    Groups GroupsOf(const std::string& sceneId) const;

    void ShowLoad(Groups groups);
    /// Has the ticker run `step` until it answers true or the wait is cancelled; at the wait limit `outOfTime` follows.
    void Wait(std::function<bool()> step, engine::Action outOfTime);
    void Show(const AdGroupUse& group);
    bool ShowFirstReady(Groups groups);
    void ShowAnyOrGiveUp(Groups groups);
    void GiveUp();
    bool IsShownByRequest(const Pellory::AdUnit* unit, std::optional<AdType> adType) const;

    engine::OrderedMap<int, std::vector<AdGroupUse>> _adGroups;  ///< By group type.
    engine::OrderedMap<std::string, int> _adScenes;              ///< The group type of each scene.
    int _videoTimes;
    int _videoClickTimes;
    std::function<void(bool)> _completeAct;
    engine::Action _outTimeOut;
    bool _isInit = false;
    std::string _curSceneId;
    const Pellory::AdUnit* _shownUnit = nullptr;  ///< By the request, which then waits for its end.
    std::optional<AdGameObject::Step> _waitShowLoad;
    bool _isInWait = false;
};

}  // namespace PelloryAd
