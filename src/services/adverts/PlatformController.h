#pragma once

#include "framework/Singleton.h"

namespace Pellory {
struct AdUnit;
}

namespace PelloryAd {

/// Routes what is asked of an advert unit to its platform. A unit of a platform that is not served never loads.
class PlatformController : public Singleton<PlatformController> {
public:
    void Init();
    void LoadAd(const Pellory::AdUnit& unit);
    void ShowAd(const Pellory::AdUnit& unit);
    bool IsReady(const Pellory::AdUnit& unit) const;
    bool IsInLoad(const Pellory::AdUnit& unit) const;
    /// The publisher's SDK paces its own requests.
    void SetNoFill(const Pellory::AdUnit& /*unit*/, double /*endTime*/) {}
};

}  // namespace PelloryAd
