#pragma once

#include "services/bridge/SdkReceiver.h"

/// Turns each message that the SDK sends to the object "BraskenMobile" into an event. Every advert and store event can
/// also be raised by a name of its own, such as "EmitAdLoadedEvent".
class BraskenMobileManger : public SdkReceiver<BraskenMobileManger> {
public:
    using Text = const std::string&;
    using FailureEvent = engine::Event<Text, Text>;        ///< The text and an error code.
    using RewardEvent = engine::Event<Text, Text, float>;  ///< The text, a code and the reward's value.

    bool Receive(const std::string& method, const std::string& text) override;
    void OnApplicationPause(bool paused) override;

    SdkEvent MloginDidCompleteEvent, MResumePurchaseEvent, MConsumeResultEvent, MPayResultEvent, MValidateEvent;
    SdkEvent MPlayerLeaderboardScoreEvent, MsaveGameEvent, MloadGameEvent, MSaveImgAlbumEvent;
    SdkEvent MloginGameEvent, MloginUseWxEvent, MloginUseQQEvent, MloginUseUiEvent;
    SdkEvent MrealNameAuthEvent, MprivacyPolicyEvent, MbindPhoneEvent, MloginUiViewClosedEvent;
    SdkEvent MOnPayResultEvent, MOnRestoreResultEvent;

    engine::Event<Text, float> MOnAdLoadedEvent;
    FailureEvent MOnAdFailedEvent;
    SdkEvent MOnAdClickedEvent;

    SdkEvent MOnInterstitialLoadedEvent, MOnInterstitialShownEvent, MOnInterstitialClickedEvent;
    SdkEvent MOnInterstitialDismissedEvent;
    FailureEvent MOnInterstitialFailedEvent;

    SdkEvent MOnFullScreenLoadedEvent, MOnFullScreenShownEvent, MOnFullScreenClickedEvent, MOnFullScreenDismissedEvent;
    FailureEvent MOnFullScreenFailedEvent;

    SdkEvent MOnRewardedVideoLoadedEvent, MOnRewardedVideoLoadedCacheEvent, MOnRewardedVideoShownEvent;
    SdkEvent MOnRewardedVideoClickedEvent, MOnRewardedVideoExpiredEvent, MOnRewardedVideoClosedEvent;
    FailureEvent MOnRewardedVideoFailedEvent, MOnRewardedVideoFailedToPlayEvent;
    RewardEvent MOnRewardedVideoReceivedRewardEvent;
};
