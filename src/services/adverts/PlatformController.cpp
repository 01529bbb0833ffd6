/*
 * Passes calls on to KelvaneCNAdController when the unit's platform is Kelvane, and hands over
 * only the unit's type. Two units of the same type therefore get the same answer. For other
 * platforms both queries are false, so a group never picks such a unit to show.
 */
#include "services/adverts/PlatformController.h"

#include "config/tables/AdUnit.h"
#include "services/account/KelvaneCNServices.h"
#include "services/adverts/KelvaneCNAdController.h"
#include "services/adverts/LogTool.h"
#include "services/analytics/TrackCustom.h"

using Pellory::AdUnit;

namespace PelloryAd {
namespace {

bool IsServed(const AdUnit& unit) {
    return AdPlatform{unit.Platform} == AdPlatform::Kelvane;
}

}  // namespace

void PlatformController::Init() {
    KelvaneCNServices::Instance().Init();
}

void PlatformController::LoadAd(const AdUnit& unit) {
    // Tracked before the platform is checked, so requests for units that are not served are
    // counted too.
    TrackCustom::AdRequireTrack(AdType{unit.Type}, std::to_string(unit.Id));
    LogTool::Log("LoadAd" + unit.PlacementId);
    if (IsServed(unit)) KelvaneCNAdController::Instance().LoadAds(AdType{unit.Type});
}

void PlatformController::ShowAd(const AdUnit& unit) {
    if (IsServed(unit)) KelvaneCNAdController::Instance().ShowAds(AdType{unit.Type});
}

bool PlatformController::IsReady(const AdUnit& unit) const {
    return IsServed(unit) && KelvaneCNAdController::Instance().IsAdReady(AdType{unit.Type});
}

bool PlatformController::IsInLoad(const AdUnit& unit) const {
    return IsServed(unit) && KelvaneCNAdController::Instance().IsInLoad(AdType{unit.Type});
}

}  // namespace PelloryAd
