/*
 * Imitates the SDK's advert answers without a device. A load or show call returns at once, and
 * Imitate later hands messages to BraskenMobileManger, the same entrance that real SDK messages
 * use. Listeners therefore run in later frames, never inside the call itself.
 */
#include "services/bridge/BraskenMobileEditor.h"

#include "services/bridge/BraskenMobileManger.h"

using namespace engine;

namespace {

// The action is taken by value because the coroutine outlives the call that started it.
Routine RunNextFrame(Action action) {
    co_await NextFrame();
    action();
}

/// Sends the message `first` in the next frame and the messages `then` in the one after, all with the same text.
void Imitate(std::string text, std::string first, std::vector<std::string> then = {}) {
    // Both lambdas copy the strings, since the caller has returned by the time they run. For a
    // call in frame 10, the first message goes out in frame 11 and the rest in frame 12, in list
    // order.
    BraskenMobileEditor::WaitOneFrame([=] {
        BraskenMobileManger::Instance().Receive(first, text);
        BraskenMobileEditor::WaitOneFrame([=] {
            for (const std::string& message : then) BraskenMobileManger::Instance().Receive(message, text);
        });
    });
}

}  // namespace

void BraskenMobileEditor::WaitOneFrame(Action action) {
    // The manager runs the routine, so it must exist before Instance is used.
    InitManager();
    BraskenMobileManger::Instance().StartRoutine(RunNextFrame(std::move(action)));
}

void BraskenMobileEditor::InitializeSdk(Text /*channel*/) {
    InitManager();
    Log(LogLevel::Info, "");
}

void BraskenMobileEditor::_LoadInterstitialAd() {
    Log(LogLevel::Info, __func__);
    Imitate(__func__, "EmitInterstitialLoadedEvent");
}

void BraskenMobileEditor::_ShowInterstitialAd() {
    Log(LogLevel::Info, __func__);
    Imitate("", "EmitInterstitialShownEvent", {"EmitInterstitialDismissedEvent"});
}

void BraskenMobileEditor::_LoadFullScreenAd() {
    Imitate(__func__, "EmitFullScreenLoadedEvent");
}

void BraskenMobileEditor::_ShowFullScreenAd() {
    Imitate(__func__, "EmitFullScreenShownEvent", {"EmitFullScreenDismissedEvent"});
}

void BraskenMobileEditor::_LoadRewardedVideoAd() {
    Log(LogLevel::Info, __func__);
    Imitate(__func__, "EmitRewardedVideoLoadedEvent");
}

void BraskenMobileEditor::_ShowRewardedVideoAd() {
    Log(LogLevel::Info, __func__);
    // Shown comes in one frame, and the reward and the closing in the next. The reward precedes
    // the closing, so a listener to the closing can already know whether it was earned.
    Imitate("", "EmitRewardedVideoShownEvent",
            {"EmitRewardedVideoReceivedRewardEvent", "EmitRewardedVideoClosedEvent"});
}

void BraskenMobileEditor::_LoadAndShowBannerAd(AdPosition position) {
    Log(LogLevel::Info, __func__);
    if (position == AdPosition::BottomCenter) Log(LogLevel::Info, "BottomCenter");
}
