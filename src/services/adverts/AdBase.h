#pragma once

#include <string>

#include "services/adverts/AdEnums.h"

namespace PelloryAd {

/// The state of one placement, for a platform that is served through unit objects. The publisher's is not.
class AdBase {
public:
    virtual ~AdBase() = default;

    /// Does nothing while the unit is loading, is ready, or is waiting out a no-fill.
    virtual void StartLoad(const std::string& unitId);
    virtual void LoadAd() = 0;
    /// A unit that is not ready reports a failed end to the waterfall.
    virtual bool StartShow(const std::string& unitId);
    virtual void ShowAd() = 0;
    /// Destroys an advert that has been ready for too long.
    virtual bool IsAdReady();
    virtual void Init();
    virtual void LoadSuccess();
    virtual void LoadError(const std::string& error, bool isNoFill);
    virtual void AdClosed(bool isShowSuccess);
    virtual void DestroyAd() = 0;

    void SetNoFill(double endTime) { _noFillEndTime = endTime; }
    void SetLimitTime();
    bool IsOutTime() const;

    bool IsInLoad = false;
    bool IsReady = false;
    bool IsInShow = false;
    bool IsShowSuccess = false;
    int LoadTimes = 0;
    PelloryAd::AdType AdType{};
    PelloryAd::AdPlatform AdPlatform{};
    int LoadCount = 0;
    std::string LogTag;
    std::string PlacementId;
    std::string UnitId;

private:
    void Trace(std::string_view what) const;

    double _noFillEndTime = 0;
    double _limitEndTime = 0;
};

/// A placement that never has an advert.
class CSJScreenUnit : public AdBase {
public:
    void LoadAd() override {}
    void ShowAd() override {}
    void DestroyAd() override {}
};

}  // namespace PelloryAd
