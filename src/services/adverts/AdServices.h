#pragma once

#include "services/adverts/AdGroupController.h"

namespace PelloryAd {

/// Asks the waterfall about adverts of no scene in particular. Showing one is `SDKHelper`'s business.
class AdServices {
public:
    static bool IsHaveAd() { return AdGroupController::Instance().IsAnyAdReady(""); }
    static bool IsHaveHighPriceAd() { return AdGroupController::Instance().IsAnyAdReady(AdPrice::Middle, ""); }
    static void ShowAd(const std::string& /*sceneId*/, const std::function<void(bool)>& /*endAct*/) {}
};

}  // namespace PelloryAd
