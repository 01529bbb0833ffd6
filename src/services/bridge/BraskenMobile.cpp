/*
 * Turns bridge operations into Java calls on the publisher's SDK. Most go through CallChannel to
 * one channel manager object, which StartedSdk fetches and keeps; CallStatic addresses a class by
 * name instead. Both reach for the shared StartedSdk before they call Java, so start-up comes
 * first whichever operation is used first.
 */
#include "services/bridge/BraskenMobile.h"

#include "engine/core/Application.h"

using namespace engine;

namespace {

struct StartedSdk {
    StartedSdk() {
        // The receivers are created before the SDK is touched, so that a message it sends during
        // start-up finds its object.
        BraskenMobileBase::InitManager();
        const JavaObject type = JavaObject::Class("com.kelvane.cn.core.GameChannelManager");
        GameChannelManagerClass = Unbox<JavaObject>(type.Call("getSingleton", {JavaObject::Activity()}));
    }

    JavaObject GameChannelManagerClass;
};

}  // namespace

JavaValue BraskenMobileAndroid::CallChannel(Text method, const JavaArguments& arguments) {
    return Shared<StartedSdk>().GameChannelManagerClass.Call(method, arguments);
}

void BraskenMobileAndroid::CallStatic(Text className, Text method, const JavaArguments& arguments) {
    // The result is dropped on purpose: the access is there to have the SDK started before the
    // static call.
    Shared<StartedSdk>();
    JavaObject::Class(className).Call(method, arguments);
}

void BraskenMobileAndroid::Trace(std::string_view operation) {
    BraskenLog(fmt::format("BraskenMobileAndroid:{}", operation));
}

bool BraskenMobileAndroid::_HasInterstitial() {
    // Traced before the call because the answer is returned directly. __func__ is the name of the
    // calling method, so the log shows "BraskenMobileAndroid:_HasInterstitial".
    Trace(__func__);
    return Unbox<bool>(CallChannel("hasInterstitial"));
}

void BraskenMobileAndroid::_LoadInterstitialAd() {
    CallChannel("loadInterstitial");
    Trace(__func__);
}

void BraskenMobileAndroid::_ShowInterstitialAd() {
    CallChannel("showInterstitial");
    Trace(__func__);
}

void BraskenMobileAndroid::_LoadFullScreenAd() {
    CallChannel("loadFullScreenVideoAd");
    BraskenLog("a_LoadFullScreenAd");
}

void BraskenMobileAndroid::_ShowFullScreenAd() {
    CallChannel("showFullScreenVideoAd");
    BraskenLog("a_ShowFullScreenAd");
}

bool BraskenMobileAndroid::_HasRewardVideo() {
    Trace(__func__);
    return Unbox<bool>(CallChannel("hasRewardVideo"));
}

void BraskenMobileAndroid::_LoadRewardedVideoAd() {
    CallChannel("loadRewardedVideoAd");
    Trace(__func__);
}

void BraskenMobileAndroid::_ShowRewardedVideoAd() {
    CallChannel("showRewardedVideoAd");
    Trace(__func__);
}

void BraskenMobileAndroid::_ShowRewardedVideoAd(Text po) {
    CallChannel("showRewardedVideoAd", {po});
    Trace(__func__);
}

void BraskenMobileAndroid::_LoadAndShowBannerAd(AdPosition position) {
    BraskenLog(__func__);
    // Any other position ends here with its request logged but no Java call made.
    if (position != AdPosition::BottomCenter) return;
    BraskenLog("BottomCenter");
    CallChannel("showBanner", {false});
}
