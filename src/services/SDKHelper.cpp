/*
 * Passes requests for adverts and payments on to the services that carry them out, and adds what
 * surrounds them: the loading mask, the muting, the free adverts and the count of login days.
 * ShowAd wraps the caller's callbacks so that the mask is down before they run. Pay and
 * IsOrderWaiting both turn a PayConfig row id into the store's product id before they ask
 * KelvaneCNServices.
 */
#include "services/SDKHelper.h"

#include "audio/AudioServices.h"
#include "config/tables/PayConfig.h"
#include "data/PlayerDataServices.h"
#include "framework/text/Parse.h"
#include "services/account/KelvaneCNServices.h"
#include "services/adverts/AdServices.h"
#include "services/analytics/TrackCustom.h"
#include "services/analytics/TrackEvent.h"
#include "ui/UIServices.h"

using namespace Pellory;
using PelloryAd::AdGroupController;

namespace {

void OpenMask() {
    UIServices::Instance().OpenLoadMask();
}

void CloseMask() {
    UIServices::Instance().CloseLoadMask();
}

}  // namespace

void SDKHelper::Init() {
    ADInit();
    PlayerDataServices& player = PlayerDataServices::Instance();
    // The flag lets a day count once: a SigninCount of 4 becomes 5, "5" is sent, and clearing the
    // flag makes a further Init skip all this.
    if (player.IsNewDay.Value() != 1) return;
    player.SigninCount.SetValue(player.SigninCount.Value() + 1);
    TrackEvent::Event("tembal_game_login", TrackEvent::Data{{"loginday", std::to_string(player.SigninCount.Value())}});
    player.IsNewDay.SetValue(0);
}

void SDKHelper::ADInit() {
    AdGroupController::Instance().Init();
}

bool SDKHelper::IsHaveAd(const std::string& sceneId) {
    const PlayerDataServices& player = PlayerDataServices::Instance();
    // This only asks whether a free advert could be spent; ShowAd is what spends it.
    const bool isFree = !player.CanShowAD() && player.CanConsumeFreeAd();
    return isFree || AdGroupController::Instance().IsAnyAdReady(sceneId);
}

bool SDKHelper::IsHaveHighPriceAd() {
    return PelloryAd::AdServices::IsHaveHighPriceAd();
}

void SDKHelper::ShowAd(const std::string& sceneId, std::function<void(bool)> endAct, engine::Action givenUp) {
    const bool isRewarded = sceneId != AdScenes::kScreen;
    const auto finish = [isRewarded, endAct = std::move(endAct)](bool result) {
        // The caller hears first, then the advert task, which is told of a failed result too.
        // Giving up reaches neither.
        if (endAct) endAct(result);
        if (isRewarded) PlayerDataServices::Instance().ADTaskComplete(result);
    };
    if (isRewarded) {
        PlayerDataServices& player = PlayerDataServices::Instance();
        // A free advert ends here, before any mask, muting or click tracking. The order of the
        // test matters: ConsumeFreeAd must not run for a player who is shown adverts.
        if (!player.CanShowAD() && player.ConsumeFreeAd()) return finish(true);
        OpenMask();
    }
    AudioServices::Instance().MuteAllAudioSource(true);
    const auto complete = [finish](bool result) {
        CloseMask();
        finish(result);
    };
    const auto giveUp = [givenUp = std::move(givenUp)] {
        CloseMask();
        if (givenUp) givenUp();
    };
    AdGroupController::Instance().StartShow(sceneId, OpenMask, complete, giveUp);
    TrackCustom::AdButtonClickTrack(sceneId);
}

void SDKHelper::Pay(const std::string& payId, std::function<void(bool)> endAct) {
    const PayConfig& product = Tables().At<PayConfig>(Parse<int>(payId));
    KelvaneCNServices::Instance().PayProduct(product.PayID, std::move(endAct), nullptr, "", 0);
}

bool SDKHelper::IsOrderWaiting(const std::string& payId) {
    return KelvaneCNServices::Instance().IsOrderWaiting(Tables().At<PayConfig>(Parse<int>(payId)).PayID);
}

void SDKHelper::Track(const std::string& eventName) {
    TrackEvent::Event(eventName);
}
