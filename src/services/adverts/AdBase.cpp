/*
 * Keeps the load, ready and show flags of one placement and leaves the SDK work to the subclass's
 * LoadAd, ShowAd and DestroyAd. StartLoad raises the in-load flag until LoadSuccess or LoadError
 * lowers it. StartShow spends the ready advert, and AdClosed ends the show.
 */
#include "services/adverts/AdBase.h"

#include "services/adverts/AdGroupController.h"
#include "services/adverts/LogTool.h"

using engine::App;

namespace PelloryAd {

void AdBase::StartLoad(const std::string& unitId) {
    if (IsInLoad || IsReady) return;
    if (App().Time.Game < _noFillEndTime) return Trace(" IsInNoFill");
    UnitId = unitId;
    IsShowSuccess = false;
    // Set before LoadAd, so that a subclass that reports its result from within LoadAd has the
    // last word on the flags.
    IsInLoad = true;
    ++LoadTimes;
    LogTool::Log(fmt::format("{}StartLoad ad {} {}  loadTimes {}", LogTag, UnitId, PlacementId, LoadTimes));
    LoadAd();
}

bool AdBase::StartShow(const std::string& unitId) {
    if (IsInShow) return false;
    if (!IsReady) {
        AdGroupController::Instance().OnUnitClosed(unitId, false);
        return false;
    }
    LogTool::Log(fmt::format("{}StartShow ad {} {}", LogTag, unitId, PlacementId));
    // The ready flag is spent before the advert is shown, so one load serves one show.
    IsShowSuccess = IsReady = false;
    IsInShow = true;
    ShowAd();
    AdGroupController::Instance().OnShowLoad();
    return true;
}

bool AdBase::IsAdReady() {
    if (IsReady && IsOutTime()) {
        IsReady = false;
        DestroyAd();
        Trace(" IsOutTime");
    }
    return IsReady;
}

void AdBase::Init() {
    IsInLoad = IsReady = IsInShow = IsShowSuccess = false;
}

void AdBase::LoadSuccess() {
    IsInLoad = false;
    IsReady = true;
    SetLimitTime();
    Trace("ad loaded.");
}

void AdBase::LoadError(const std::string& error, bool /*isNoFill*/) {
    IsInLoad = IsReady = IsInShow = false;
    Trace(" ad failed to load with error: " + error);
}

void AdBase::AdClosed(bool isShowSuccess) {
    IsInShow = false;
    IsShowSuccess = isShowSuccess;
    Trace(fmt::format("closed {}", LogTool::Spell(isShowSuccess)));
}

void AdBase::SetLimitTime() {
    // In seconds of game time: an advert loaded at 100 is out of time once the clock passes 3700.
    // IsAdReady applies the limit when it is asked.
    constexpr double kShelfLife = 3600;
    _limitEndTime = App().Time.Game + kShelfLife;
}

bool AdBase::IsOutTime() const {
    return App().Time.Game > _limitEndTime;
}

void AdBase::Trace(std::string_view what) const {
    LogTool::Log(fmt::format("{} {} {} {}", LogTag, UnitId, PlacementId, what));
}

}  // namespace PelloryAd
