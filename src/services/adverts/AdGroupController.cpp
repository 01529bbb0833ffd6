/*
 * Carries one advert request from start to end. Init turns the config tables into groups by type
 * and scenes by name, and has to come first: without groups StartShow goes straight to the
 * out-of-time callback. StartShow either shows a ready group at once or starts a wait, which the
 * AdGameObject ticker steps until it is replaced or cancelled. Platform reports come back through
 * OnUnitClosed, which matches them with _shownUnit before it runs the stored callback. At most one
 * wait is current, held in _waitShowLoad.
 */
#include "services/adverts/AdGroupController.h"

#include "config/tables/AdScene.h"
#include "data/PlayerDataServices.h"
#include "data/store/SaveData.h"
#include "engine/scene/GameObject.h"
#include "framework/text/Parse.h"
#include "services/adverts/PlatformController.h"
#include "services/analytics/TrackCustom.h"
#include "services/analytics/TrackEvent.h"

using namespace engine;
using namespace Pellory;

namespace PelloryAd {
namespace {

/// A group at this price is worth waiting for, and is the dearest that is loaded in the background.
constexpr int kDearPrice = 10;
constexpr int kWaitSeconds = 15;

constexpr char kVideoTimes[] = "VideoTimes";
constexpr char kVideoClickTimes[] = "VideoClickTimes";

int ReadCounter(const char* key) {
    return TryParse<int>(SaveData::GetSecretString(key, "0")).value_or(0);
}

bool IsOneOf(int count, std::initializer_list<int> marks) {
    return std::ranges::find(marks, count) != marks.end();
}

struct PlatformNames {
    const char* Display = "";
    const char* Attribution = "";
};

// Tembal and Kelvane have no case and get the default members. Those are literals and not null,
// because both callers build a std::string from them.
PlatformNames NamesOf(AdPlatform platform) {
    switch (platform) {
        case AdPlatform::Facebook: return {"Facebook", "facebook"};
        case AdPlatform::Admob: return {"Admob", "admob"};
        case AdPlatform::Vungle: return {"Vungle", "vungle"};
        case AdPlatform::Partner: return {"Partner", "partner"};
        case AdPlatform::Mobvista: return {"Mobvista", "Mobvista"};
        case AdPlatform::IronSource: return {"IronSource", "is"};
        case AdPlatform::Applovin: return {"Applovin", "Applovin"};
        case AdPlatform::GDT: return {"", "ylh"};
        case AdPlatform::CSJ: return {"Csj", "csj"};
        default: return {};
    }
}

}  // namespace

// The ticker is created here because Wait and CancelWait reach it through
// AdGameObject::Instance().
AdGroupController::AdGroupController()
    : _videoTimes(ReadCounter(kVideoTimes)), _videoClickTimes(ReadCounter(kVideoClickTimes)) {
    GameObject& ticker = GameObject::Create("AdGroupController");
    ticker.AddComponent<AdGameObject>();
    ticker.DontDestroyOnLoad();
}

void AdGroupController::Init() {
    // A second pass would append each group to its list again.
    if (_isInit) return;
    LogInfo("AdGroupControllerInit");
    InitAdGroup();
    InitAdScene();
    _isInit = true;
    PlatformController::Instance().Init();
}

void AdGroupController::InitAdGroup() {
    for (const AdGroup& row : Tables().GetAll<AdGroup>()) {
        // Groups keep the order of the table within their type, and that is the order in which a
        // request tries them.
        if (row.AdUsePlatform == AdUsePlatform::ANDROID) _adGroups[row.GroupType].emplace_back(row);
    }
}

void AdGroupController::InitAdScene() {
    for (const AdScene& row : Tables().GetAll<AdScene>()) {
        // The first row of a name wins; later ones are ignored.
        if (!_adScenes.contains(row.Name)) _adScenes[row.Name] = row.GroupType;
    }
}

// The result is a view into _adGroups, and running waits keep copies of it. Groups may therefore
// be added only in InitAdGroup, before a request exists.
AdGroupController::Groups AdGroupController::GroupsOf(const std::string& sceneId) const {
    if (!sceneId.empty() && !_adScenes.contains(sceneId)) return {};
    const std::vector<AdGroupUse>* groups = _adGroups.Find(_adScenes.ValueOr(sceneId, 0));
    return groups ? Groups(*groups) : Groups();
}

bool AdGroupController::IsAnyAdReady(const std::string& sceneId) const {
    return std::ranges::any_of(GroupsOf(sceneId), [](const AdGroupUse& group) { return group.IsAnyOneReady(); });
}

bool AdGroupController::IsAnyAdReady(AdPrice adPrice, const std::string& sceneId) const {
    return std::ranges::any_of(GroupsOf(sceneId),
                               [&](const AdGroupUse& group) { return group.IsAnyOneReady(adPrice); });
}

void AdGroupController::PreLoad() {
    // The flag is up only during the waits of ShowLoad and ShowLoadIos, which start their own
    // loads. The wait that Show sets up leaves it down, so background loading goes on behind a
    // shown advert.
    if (_isInWait) return;
    for (const auto& [groupType, groups] : _adGroups) {
        for (const AdGroupUse& group : groups) {
            if (group.AdGroup.Price <= kDearPrice) group.StartLoad();
        }
    }
}

void AdGroupController::OnShowLoad() {
    for (const AdGroupUse& group : GroupsOf(_curSceneId)) group.StartLoad();
}

void AdGroupController::StartShow(const std::string& sceneId, const Action& waitAct,
                                  std::function<void(bool)> completeAct, Action outTimeAct) {
    CancelWait();
    _curSceneId = sceneId;
    // Until Show sets it again, a late report that names a unit or a kind cannot end the new
    // request.
    _shownUnit = nullptr;
    LogInfo("sceneId = {}", sceneId);
    _completeAct = std::move(completeAct);
    _outTimeOut = std::move(outTimeAct);

    const Groups groups = GroupsOf(sceneId);
    if (groups.empty()) {
        LogError("No advert group serves the scene {}", sceneId);
        // Dropped first, so that this request ends through the out-of-time callback alone.
        _completeAct = nullptr;
        return InvokeOnce(_outTimeOut);
    }
    for (const AdGroupUse& group : groups) {
        // Stops at the first group priced 10 or more, whatever comes after it. With prices 3, 10,
        // 5 in table order only the first is tried here; if it is not ready the request waits,
        // even when the third is.
        if (group.AdGroup.Price >= kDearPrice) break;
        if (group.IsAnyOneReady()) return Show(group);
    }
    if (waitAct) waitAct();
    ShowLoad(groups);
}

void AdGroupController::ShowLoad(Groups groups) {
    // A group that reports a load in progress holds back those behind it. If the first is in load
    // and the second is ready, nothing is shown yet; the second gets its turn once the first drops
    // out, or at the wait limit, when ShowAnyOrGiveUp ignores the order of loading.
    const auto showInTurn = [this, groups] {
        for (const AdGroupUse& group : groups) {
            if (ShowFirstReady({&group, 1})) return true;
            if (group.IsAnyOneInLoad()) break;
        }
        return false;
    };
    Wait(showInTurn, [this, groups] { ShowAnyOrGiveUp(groups); });
    // Has to follow Wait, which lowers the flag through CancelWait.
    _isInWait = true;
    for (const AdGroupUse& group : groups) group.StartLoad();
}

void AdGroupController::ShowLoadIos(Groups groups) {
    // The watch below indexes the groups without a check of its own, so it must not run on an
    // empty list.
    if (groups.empty()) {
        CancelWait();
        return InvokeOnce(_outTimeOut);
    }
    const auto load = [groups](std::size_t index) {
        if (index < groups.size()) groups[index].StartLoad();
    };
    // Watches one group and keeps the next one loading. With three groups the first step loads 0
    // and 1; when 0 is neither ready nor in load, 2 is loaded and 1 is watched. Past the last
    // group `watched` equals the size, and the next step starts over from 0.
    const auto watch = [this, groups, load, watched = groups.size()]() mutable {
        if (watched == groups.size()) {
            watched = 0;
            load(0);
            load(1);
        }
        if (groups[watched].IsAnyOneReady()) return ShowFirstReady(groups);
        if (!groups[watched].IsAnyOneInLoad()) load(++watched + 1);
        return false;
    };
    Wait(watch, [this, groups] { ShowAnyOrGiveUp(groups); });
    _isInWait = true;
}

void AdGroupController::Wait(std::function<bool()> step, Action outOfTime) {
    CancelWait();
    // The limit is 15 * 10 = 150 steps. The action does not take itself off the ticker: a step
    // that answers true must have replaced or cancelled the wait, as ShowFirstReady does through
    // Show, and `outOfTime` must lead to one of the two as well.
    _waitShowLoad = [step, outOfTime, stepsLeft = kWaitSeconds * AdGameObject::kStepsPerSecond]() mutable {
        const bool isLastStep = --stepsLeft <= 0;
        // The step runs first, so an advert that becomes ready on the last step is still shown.
        if (!step() && isLastStep) outOfTime();
    };
    AdGameObject::Instance().AddAction(*_waitShowLoad);
}

void AdGroupController::CancelWait() {
    _isInWait = false;
    // Emptying the optional makes a repeated call harmless. The ticker drops the action at its
    // next step.
    if (const auto step = std::exchange(_waitShowLoad, std::nullopt)) AdGameObject::Instance().RemoveAction(*step);
}

/// The application stands still behind an advert, so the wait that starts here runs out only when none has come.
void AdGroupController::Show(const AdGroupUse& group) {
    // This step never answers true, so the wait ends when OnUnitClosed cancels it, when another
    // replaces it, or in GiveUp.
    Wait([] { return false; }, [this] { GiveUp(); });
    _shownUnit = group.StartShow();
}

bool AdGroupController::ShowFirstReady(Groups groups) {
    const auto ready = std::ranges::find_if(groups, [](const AdGroupUse& group) { return group.IsAnyOneReady(); });
    if (ready == groups.end()) return false;
    Show(*ready);
    return true;
}

void AdGroupController::ShowAnyOrGiveUp(Groups groups) {
    if (!ShowFirstReady(groups)) GiveUp();
}

void AdGroupController::GiveUp() {
    TrackEvent::Event("AdWaitOutTime60s");
    // Cancelled before the callback, which may start a new request whose wait must survive.
    CancelWait();
    InvokeOnce(_outTimeOut);
}

/// A report that names another advert than the request's is of an earlier request, whose callbacks are gone.
bool AdGroupController::IsShownByRequest(const AdUnit* unit, std::optional<AdType> adType) const {
    // A named unit has to be the very row that was shown. A kind alone has to match the shown
    // unit's type, so it ends nothing while no unit is shown. A report with neither is taken as
    // the current request's.
    if (unit) return unit == _shownUnit;
    if (adType) return _shownUnit && AdType{_shownUnit->Type} == *adType;
    return true;
}

void AdGroupController::OnUnitClosed(const std::string& unitId, bool showSuccess, std::optional<AdType> adType) {
    const AdUnit* unit = TryGetAdUnitData(unitId);
    const bool endsTheRequest = IsShownByRequest(unit, adType);
    if (endsTheRequest) CancelWait();
    // Reloads before the callback runs, while _curSceneId still names the scene of this request;
    // the callback may start another.
    Guarded([&] { OnCloseReloadAd(); });
    if (endsTheRequest) {
        // Cleared before the completion callback, so that a request started inside it keeps its
        // own out-of-time callback.
        _outTimeOut = nullptr;
        Guarded([&] { InvokeOnce(_completeAct, showSuccess); });
    }

    if (!unit) return;
    // Counts a video that was closed without success too; the tracking below is for successes
    // only.
    if (AdType{unit->Type} == AdType::Video) AddVideoTimes(1);
    if (!showSuccess) return;
    TrackCustom::AdShowTrack(AdType{unit->Type}, _curSceneId, AdPlatform{unit->Platform});
    TrackEvent::Event("AdsShowSuccessCountPlatform", GetAdPlatformString(AdPlatform{unit->Platform}));
}

void AdGroupController::OnAdClick(const std::string& unitId, AdType adType) {
    if (adType == AdType::Video) {
        TrackEvent::Event("Video_Click");
        AddVideoClickTimes(1);
    }
    // Only the platform's tracking needs the row; the click counter above goes up without it.
    if (const AdUnit* unit = TryGetAdUnitData(unitId))
        TrackCustom::AdVedioClickTrack(AdPlatform{unit->Platform}, unitId);
}

void AdGroupController::OnPlacementReady(const std::string& placementId) {
    TrackEvent::Event("AdLoadComplete", placementId);
}

void AdGroupController::OnPlacementLoadError(const std::string& placementId, bool isNoFill,
                                             const std::string& /*error*/) {
    TrackEvent::Event("ADLoadError", placementId);
    if (!isNoFill) return;
    for (const AdUnit& unit : Tables().GetAll<AdUnit>()) {
        // Units can share a placement, so each match gets its own end time. At game time 200 a
        // NoFillWait of 60 gives 260.
        if (unit.PlacementId != placementId || unit.NoFillWait == 0) continue;
        PlatformController::Instance().SetNoFill(unit, App().Time.Game + unit.NoFillWait);
    }
}

void AdGroupController::AddVideoTimes(int count) {
    _videoTimes += count;
    SaveData::SetSecretString(kVideoTimes, std::to_string(_videoTimes));
    // A mark counts only when the total lands on it: adding 2 to 5 gives 7 and passes over 6. The
    // lists overlap, so a new player's third video sends both events.
    if (IsOneOf(_videoTimes, {3, 6, 8, 12, 18, 25, 30})) TrackEvent::Event(fmt::format("Video_Look_{}", _videoTimes));
    if (PlayerDataServices::Instance().CheckNewPlayer() && IsOneOf(_videoTimes, {1, 3, 5, 10, 20, 30, 40})) {
        TrackEvent::Event(fmt::format("Video_Look_{}_NewPlayer", _videoTimes));
    }
}

void AdGroupController::AddVideoClickTimes(int count) {
    _videoClickTimes += count;
    SaveData::SetSecretString(kVideoClickTimes, std::to_string(_videoClickTimes));
    if (IsOneOf(_videoClickTimes, {1, 3, 5, 10, 20}))
        TrackEvent::Event(fmt::format("Video_Click_{}", _videoClickTimes));
}

const AdUnit* AdGroupController::TryGetAdUnitData(const std::string& id) {
    const std::optional<int> number = TryParse<int>(id);
    // Comparing the spelling keeps an id such as "007" from passing for row 7.
    return number && std::to_string(*number) == id ? Tables().Get<AdUnit>(*number) : nullptr;
}

std::string AdGroupController::GetAdPlatformString(AdPlatform platform) {
    return NamesOf(platform).Display;
}

std::string AdGroupController::GetTrackingIOAdPlatform(AdPlatform platform) {
    return NamesOf(platform).Attribution;
}

}  // namespace PelloryAd
