/*
 * Maps the names of SDK messages to the manager's events by means of two tables. Receive first
 * looks for the name among the aliases, which lead to a second call with the name they stand for,
 * and then among the raisings, which hold a pointer to the event member. Raise then calls that
 * event with the arguments its signature needs. Supporting another message is normally a matter of
 * adding a table row; an event with a new signature also needs a variant alternative and an
 * overload in Raise.
 */
#include "services/bridge/BraskenMobileManger.h"

#include <variant>

#include "services/bridge/BraskenMobile.h"

namespace {

using M = BraskenMobileManger;
using BannerEvent = decltype(M::MOnAdLoadedEvent);

/// A message that raises an event.
struct Raising {
    // Compared exactly, including case, so it must match the spelling that the sender uses.
    std::string_view Name;
    // One alternative for each event signature. A pointer to a member names the event without an
    // instance, which lets the table be constexpr and serve whichever manager receives the
    // message.
    std::variant<SdkEvent M::*, M::FailureEvent M::*, M::RewardEvent M::*, BannerEvent M::*> Event;
};

// Several names may share an event: "PlayerLeaderboardScore" and "downLoadHighScore" both raise
// MPlayerLeaderboardScoreEvent. The reverse does not work, because the search stops at the first
// row with the name.
constexpr Raising kRaisings[] = {
    {"EmitAdLoadedEvent", &M::MOnAdLoadedEvent},
    {"EmitAdFailedEvent", &M::MOnAdFailedEvent},
    {"EmitAdClickedEvent", &M::MOnAdClickedEvent},
    {"EmitInterstitialLoadedEvent", &M::MOnInterstitialLoadedEvent},
    {"EmitInterstitialFailedEvent", &M::MOnInterstitialFailedEvent},
    {"EmitInterstitialClickedEvent", &M::MOnInterstitialClickedEvent},
    {"EmitInterstitialShownEvent", &M::MOnInterstitialShownEvent},
    {"EmitInterstitialDismissedEvent", &M::MOnInterstitialDismissedEvent},
    {"EmitFullScreenLoadedEvent", &M::MOnFullScreenLoadedEvent},
    {"EmitFullScreenFailedEvent", &M::MOnFullScreenFailedEvent},
    {"EmitFullScreenClickedEvent", &M::MOnFullScreenClickedEvent},
    {"EmitFullScreenShownEvent", &M::MOnFullScreenShownEvent},
    {"EmitFullScreenDismissedEvent", &M::MOnFullScreenDismissedEvent},
    {"EmitRewardedVideoLoadedEvent", &M::MOnRewardedVideoLoadedEvent},
    {"EmitRewardedVideoFailedEvent", &M::MOnRewardedVideoFailedEvent},
    {"EmitRewardedVideoClickedEvent", &M::MOnRewardedVideoClickedEvent},
    {"EmitRewardedVideoShownEvent", &M::MOnRewardedVideoShownEvent},
    {"EmitRewardedVideoClosedEvent", &M::MOnRewardedVideoClosedEvent},
    {"EmitRewardedVideoReceivedRewardEvent", &M::MOnRewardedVideoReceivedRewardEvent},
    {"EmitPayResultEvent", &M::MOnPayResultEvent},
    {"EmitRestoreResultEvent", &M::MOnRestoreResultEvent},
    {"EmitRewardedVideoLoadedCacheEvent", &M::MOnRewardedVideoLoadedCacheEvent},
    {"EmitRewardedVideoExpiredEvent", &M::MOnRewardedVideoExpiredEvent},
    {"EmitRewardedVideoFailedToPlayEvent", &M::MOnRewardedVideoFailedToPlayEvent},
    {"PayResult", &M::MPayResultEvent},
    {"ConsumeResult", &M::MConsumeResultEvent},
    {"ResumePurchase", &M::MResumePurchaseEvent},
    {"Validate", &M::MValidateEvent},
    {"loginDidComplete", &M::MloginDidCompleteEvent},
    {"loginGame", &M::MloginGameEvent},
    {"loginUseWxComplete", &M::MloginUseWxEvent},
    {"loginUseQQComplete", &M::MloginUseQQEvent},
    {"loginUseUiComplete", &M::MloginUseUiEvent},
    {"realNameAuthComplete", &M::MrealNameAuthEvent},
    {"privacyPolicyComplete", &M::MprivacyPolicyEvent},
    {"bindPhoneComplete", &M::MbindPhoneEvent},
    {"loginUiViewClosed", &M::MloginUiViewClosedEvent},
    {"saveGame", &M::MsaveGameEvent},
    {"loadGame", &M::MloadGameEvent},
    {"PlayerLeaderboardScore", &M::MPlayerLeaderboardScoreEvent},
    {"downLoadHighScore", &M::MPlayerLeaderboardScoreEvent},
    {"SaveImageToPhotosAlbumCallBack", &M::MSaveImgAlbumEvent},
};

/// A message that logs its name and then stands for one of those above.
struct Alias {
    std::string_view Name;
    // Has to be a name in kRaisings. With any other name the second call of Receive would find
    // nothing and answer false.
    const char* StandsFor;
    // Null means that the text received is passed on unchanged. A fixed text replaces whatever
    // came with the message.
    const char* FixedText = nullptr;  ///< What a message without an argument passes on.
};

// Different spellings of one message meet here, such as "bannerDidLoadAd" and "onBannerLoaded". No
// target is itself an alias, so an alias is resolved in one step; a row that pointed back to its
// own name would recurse without end.
constexpr Alias kAliases[] = {
    {"bannerDidLoadAd", "EmitAdLoadedEvent"},
    {"onBannerLoaded", "EmitAdLoadedEvent"},
    {"bannerDidFailToLoadWithMsg", "EmitAdFailedEvent"},
    {"onBannerFailed", "EmitAdFailedEvent"},
    {"bannerDidReceiveTapEvent", "EmitAdClickedEvent"},
    {"onBannerClicked", "EmitAdClickedEvent", "onBannerClicked"},
    {"interstitialDidLoadAd", "EmitInterstitialLoadedEvent"},
    {"onInterstitialLoaded", "EmitInterstitialLoadedEvent"},
    {"interstitialDidFailToLoadWithMsg", "EmitInterstitialFailedEvent"},
    {"onInterstitialFailed", "EmitInterstitialFailedEvent"},
    {"interstitialDidReceiveTapEvent", "EmitInterstitialClickedEvent"},
    {"onInterstitialClicked", "EmitInterstitialClickedEvent", "onInterstitialClicked"},
    {"interstitialDidAppear", "EmitInterstitialShownEvent"},
    {"onInterstitialShown", "EmitInterstitialShownEvent", "onInterstitialShown"},
    {"interstitialDidDisappear", "EmitInterstitialDismissedEvent"},
    {"onInterstitialDismissed", "EmitInterstitialDismissedEvent", "onInterstitialDismissed"},
    {"onFullScreenLoaded", "EmitFullScreenLoadedEvent"},
    {"onFullScreenFailed", "EmitFullScreenFailedEvent"},
    {"onFullScreenClicked", "EmitFullScreenClickedEvent"},
    {"onFullScreenShown", "EmitFullScreenShownEvent"},
    {"onFullScreenDismissed", "EmitFullScreenDismissedEvent"},
    {"rewardedVideoDidLoadAd", "EmitRewardedVideoLoadedEvent"},
    {"onRewardedVideoLoadSuccess", "EmitRewardedVideoLoadedEvent"},
    {"rewardedVideoDidFailToLoadWithMsg", "EmitRewardedVideoFailedEvent"},
    {"onRewardedVideoLoadFailure", "EmitRewardedVideoFailedEvent"},
    {"rewardedVideoDidReceiveTapEvent", "EmitRewardedVideoClickedEvent"},
    {"onRewardedVideoClicked", "EmitRewardedVideoClickedEvent", "onRewardedVideoClicked"},
    {"rewardedVideoDidAppear", "EmitRewardedVideoShownEvent"},
    {"onRewardedVideoStarted", "EmitRewardedVideoShownEvent", "onRewardedVideoStarted"},
    {"rewardedVideoDidDisappear", "EmitRewardedVideoClosedEvent"},
    {"onRewardedVideoClosed", "EmitRewardedVideoClosedEvent", "onRewardedVideoClosed"},
    {"rewardedVideoAdShouldReward", "EmitRewardedVideoReceivedRewardEvent"},
    {"onRewardedVideoCompleted", "EmitRewardedVideoReceivedRewardEvent", "Android_onRewardedVideoCompleted"},
    {"internalPayResult", "EmitPayResultEvent"},
    {"restoreResult", "EmitRestoreResultEvent"},
};

/// A message holds one text; these fill in the arguments that an event has beyond it.
struct Raise {
    // Both members are references, which is enough because the object lives just for the one visit
    // within Receive.
    M& Receiver;
    M::Text Text;

    // std::visit picks the overload by the type of the member pointer, so a signature without an
    // overload fails to compile instead of being missed at run time.
    void operator()(SdkEvent M::*event) const { (Receiver.*event)(Text); }
    // The message has no separate error code, so listeners get an empty one and must take the
    // details from the text.
    void operator()(M::FailureEvent M::*event) const { (Receiver.*event)(Text, ""); }
    // The code is empty and the reward's value is 1 whatever the message says.
    void operator()(M::RewardEvent M::*event) const { (Receiver.*event)(Text, "", 1); }
    // The float argument of the banner event is filled with 0, not measured.
    void operator()(BannerEvent M::*event) const { (Receiver.*event)(Text, 0); }
};

}  // namespace

// Answers whether the name is known, not whether anyone listened: a known message gives true even
// if its event has no listeners.
bool BraskenMobileManger::Receive(const std::string& method, const std::string& text) {
    // "onRewardedVideoCompleted" is logged, then received again as
    // "EmitRewardedVideoReceivedRewardEvent" with the text "Android_onRewardedVideoCompleted", and
    // raises its event with that text, "" and 1.
    if (const Alias* alias = std::ranges::find(kAliases, method, &Alias::Name); alias != std::end(kAliases)) {
        BraskenMobileBase::BraskenLog(method);
        // The choice between the fixed text and the received one makes a temporary string, which
        // lives until the inner call has returned, and so until the listeners have run.
        return Receive(alias->StandsFor, alias->FixedText ? alias->FixedText : text);
    }
    const Raising* raising = std::ranges::find(kRaisings, method, &Raising::Name);
    // An unknown name raises nothing and is left to the caller to handle.
    if (raising == std::end(kRaisings)) return false;
    std::visit(Raise{*this, text}, raising->Event);
    return true;
}

void BraskenMobileManger::OnApplicationPause(bool paused) {
    // Tells the SDK bridge about both directions of the change, as pause and resume arrive through
    // this one callback.
    paused ? BraskenMobile::onPause() : BraskenMobile::onResume();
}
