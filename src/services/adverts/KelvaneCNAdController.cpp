/*
 * Turns the SDK's advert messages into two flags and into end reports for AdGroupController. Init
 * subscribes to the messages; LoadAds and ShowAds only send requests, and their results arrive
 * later through those listeners. The flags are kept per kind of advert and not per unit, so all
 * units of one type share them.
 */
#include "services/adverts/KelvaneCNAdController.h"

#include "framework/util/LogHelper.h"
#include "services/adverts/AdGroupController.h"
#include "services/bridge/BraskenMobile.h"
#include "services/bridge/BraskenMobileManger.h"

using namespace engine;
using Pellory::LogHelper;

namespace PelloryAd {
namespace {

/// Traces the event with its arguments filled into `trace`, then reacts to it.
template <class... Args>
void Listen(Event<Args...>& event, const char* trace, Action react = nullptr) {
    // The listeners are never removed, so whatever `react` refers to must live as long as the
    // events do.
    event.Add([trace, react](Args... arguments) {
        // The text is checked only at run time: a placeholder without a matching argument makes
        // fmt throw when the event arrives, while surplus arguments are ignored.
        LogHelper::SDKLog(fmt::format(fmt::runtime(trace), arguments...));
        if (react) react();
    });
}

// Holds the flag by reference, which suits members of this singleton but not a local variable.
Action Sets(bool& flag, bool value) {
    return [&flag, value] { flag = value; };
}

/// The SDK's messages name no unit, only the kind of advert that ended.
void ReportEnd(AdType adType, bool showSuccess) {
    AdGroupController::Instance().OnUnitClosed("", showSuccess, adType);
}

}  // namespace

void KelvaneCNAdController::Init() {
    if (std::exchange(_isListening, true)) return;
    BraskenMobile::InitManager();
    BraskenMobileManger& sdk = BraskenMobileManger::Instance();

    // The loaded, failed and shown messages of this family are only traced. The flag follows the
    // full-screen family below, which is the one that LoadAds and ShowAds call.
    Listen(sdk.MOnInterstitialLoadedEvent, "加载插屏成功  result{}");
    Listen(sdk.MOnInterstitialFailedEvent, "加载插屏失败  result{}   code:{}");
    Listen(sdk.MOnInterstitialShownEvent, "显示插屏回调  result{}");
    Listen(sdk.MOnInterstitialDismissedEvent, "关闭插屏回调 result{}", [this] {
        ReportEnd(AdType::Screen, true);
        _isLoadInterstitialAD = false;
    });

    Listen(sdk.MOnFullScreenLoadedEvent, "加载成功回调:{}", Sets(_isLoadInterstitialAD, true));
    Listen(sdk.MOnFullScreenFailedEvent, "加载失败回调:{}  错误代码：{}", Sets(_isLoadInterstitialAD, false));
    Listen(sdk.MOnFullScreenShownEvent, "显示广告回调:{}", Sets(_isLoadInterstitialAD, true));
    Listen(sdk.MOnFullScreenClickedEvent, "点击广告回调:{}");
    Listen(sdk.MOnFullScreenDismissedEvent, "关闭广告回调:{}", [this] {
        // Lowered before the report, because OnUnitClosed reloads the scene's groups at once and
        // AdGroupUse::StartLoad passes over units that still count as in load.
        _isLoadInterstitialAD = false;
        ReportEnd(AdType::Screen, true);
    });

    Listen(sdk.MOnRewardedVideoLoadedEvent, "加载激励视频成功  result{}", Sets(_isLoadRewardAD, true));
    Listen(sdk.MOnRewardedVideoFailedEvent, "加载激励视频失败 result{}   code:{}", Sets(_isLoadRewardAD, false));
    Listen(sdk.MOnRewardedVideoShownEvent, "显示激励视频广告 result{}", Sets(_isLoadRewardAD, true));
    // The reward itself reports success, without waiting for the close. The close reports failure,
    // which matters to the request only when no reward has come before it.
    Listen(sdk.MOnRewardedVideoReceivedRewardEvent, "发放激励视频奖励result:{0}  code:{1}   value:{2}",
           [] { ReportEnd(AdType::Video, true); });
    Listen(sdk.MOnRewardedVideoClosedEvent, "关闭激励视频{}", [this] {
        ReportEnd(AdType::Video, false);
        _isLoadRewardAD = false;
    });
}

// Native and Other are logged but request nothing.
void KelvaneCNAdController::LoadAds(AdType adType) {
    LogHelper::SDKLog(fmt::format("加载广告:{0}", adType));
    if (adType == AdType::Video) BraskenMobile::_LoadRewardedVideoAd();
    if (adType == AdType::Screen) BraskenMobile::_LoadFullScreenAd();
}

void KelvaneCNAdController::ShowAds(AdType adType) {
    if (adType == AdType::Video) BraskenMobile::_ShowRewardedVideoAd();
    if (adType == AdType::Screen) BraskenMobile::_ShowFullScreenAd();
}

bool KelvaneCNAdController::IsAdReady(AdType adType) const {
    if (!_isListening) return false;
    // For a video the SDK is asked directly; for a full-screen advert the flag set by its messages
    // has to do.
    return adType == AdType::Video ? BraskenMobile::_HasRewardVideo() : IsInLoad(adType);
}

bool KelvaneCNAdController::IsInLoad(AdType adType) const {
    return (adType == AdType::Video && _isLoadRewardAD) || (adType == AdType::Screen && _isLoadInterstitialAD);
}

}  // namespace PelloryAd
