#pragma once

#include "engine/core/Event.h"
#include "services/bridge/SdkOperations.h"

/// Stands in for `BraskenMobileAndroid` where there is no device. It calls no Java and imitates the answers to the
/// advert calls, one frame at a time.
class BraskenMobileEditor : public SdkOperations<BraskenMobileEditor> {
public:
    static void InitializeSdk(Text channel);
    static void _logoutUser() {}

    static bool _HasInterstitial() { return true; }
    static void _LoadInterstitialAd();
    static void _ShowInterstitialAd();
    static void _LoadFullScreenAd();
    static void _ShowFullScreenAd();
    static bool _HasRewardVideo() { return true; }
    static void _LoadRewardedVideoAd();
    static void _ShowRewardedVideoAd();
    static void _ShowRewardedVideoAd(Text /*po*/) {}
    static void _LoadAndShowBannerAd(AdPosition position);

    static void WaitOneFrame(engine::Action action);

private:
    friend SdkOperations;

    static void CallChannel(Text, const engine::JavaArguments&) { InitManager(); }
    static void CallStatic(Text, Text, const engine::JavaArguments&) { InitManager(); }
};
