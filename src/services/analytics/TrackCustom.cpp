/*
 * Reports registration and login under the player's user id, and keeps a load timer and the
 * current page in one shared Tracking record.
 */
#include "services/analytics/TrackCustom.h"

#include "data/PlayerDataServices.h"
#include "framework/time/TimeHelper.h"
#include "services/bridge/BraskenMobile.h"

using namespace engine;

namespace {

struct Tracking {
    double StartLoadTime = 0;
    std::optional<UiEnum> CurUi;
};

}  // namespace

void TrackCustom::RegisterEvent() {
    BraskenMobile::_reyunTrackingIO_setRegisterWithAccountID(PlayerDataServices::Instance().UserId);
}

void TrackCustom::LoginEvent() {
    BraskenMobile::_reyunTrackingIO_setLoginSuccessBusiness(PlayerDataServices::Instance().UserId);
}

bool TrackCustom::IsFirstDay() {
    return Pellory::TimeHelper::ClintNow() == PlayerDataServices::Instance().FirstLoginDay.Value();
}

std::string TrackCustom::TrackLoadTime(int type) {
    constexpr double kBracket = 5;
    constexpr double kLastBracket = 30;
    double& start = Shared<Tracking>().StartLoadTime;
    if (type == 0) {
        start = App().Time.Game;
        return "";
    }
    // Rounds the elapsed time up to a multiple of 5 and then limits it to 5 through 30. 12.3 s
    // gives 15 and "time_15s", 0 s gives "time_5s" and 47 s gives "time_30s".
    const double roundedUp = std::ceil((App().Time.Game - start) / kBracket) * kBracket;
    return fmt::format("time_{}s", std::clamp(roundedUp, kBracket, kLastBracket));
}

void TrackCustom::StartPage(UiEnum page) {
    Shared<Tracking>().CurUi = page;
}

void TrackCustom::EndPage(UiEnum page) {
    // A page that ends after another has started must not clear the newer one, so the page is
    // compared first.
    if (Shared<Tracking>().CurUi == page) Shared<Tracking>().CurUi.reset();
}
