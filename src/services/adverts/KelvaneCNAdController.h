#pragma once

#include "framework/Singleton.h"
#include "services/adverts/AdEnums.h"

namespace PelloryAd {

/// Serves the publisher's advert platform through the SDK's bridge, and reports the end of an advert to the waterfall.
class KelvaneCNAdController : public Singleton<KelvaneCNAdController> {
public:
    /// Listens to the SDK's advert messages from now on. A second call changes nothing.
    void Init();

    void LoadAds(AdType adType);
    void ShowAds(AdType adType);
    /// False before `Init`, since nobody would hear the advert end.
    bool IsAdReady(AdType adType) const;
    bool IsInLoad(AdType adType) const;
    void SetNoFill(AdType /*adType*/, float /*endTime*/) {}
    void DestroyAd() {}

private:
    bool _isListening = false;
    bool _isLoadRewardAD = false;        ///< A rewarded video is loaded or showing.
    bool _isLoadInterstitialAD = false;  ///< A full-screen advert is loaded or showing.
};

}  // namespace PelloryAd
