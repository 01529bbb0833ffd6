#pragma once

#include "services/bridge/SdkOperations.h"

/// The way out to the publisher's Android SDK: each operation is one Java call, and answers come back as events of
/// `BraskenMobileManger`. Its first use creates the receivers and fetches the SDK's channel manager.
class BraskenMobileAndroid : public SdkOperations<BraskenMobileAndroid> {
public:
    static bool _HasInterstitial();
    static void _LoadInterstitialAd();
    static void _ShowInterstitialAd();
    static void _LoadFullScreenAd();
    static void _ShowFullScreenAd();
    static bool _HasRewardVideo();
    static void _LoadRewardedVideoAd();
    static void _ShowRewardedVideoAd();
    static void _ShowRewardedVideoAd(Text po);
    /// The SDK has a banner for `BottomCenter` only.
    static void _LoadAndShowBannerAd(AdPosition position);

private:
    friend SdkOperations;

    static engine::JavaValue CallChannel(Text method, const engine::JavaArguments& arguments = {});
    static void CallStatic(Text className, Text method, const engine::JavaArguments& arguments);
    static void Trace(std::string_view operation);
};

/// The bridge of this build.
using BraskenMobile = BraskenMobileAndroid;
