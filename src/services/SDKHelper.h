#pragma once

#include <functional>
#include <string>

#include "framework/Singleton.h"
#include "services/adverts/AdScenes.h"
#include "ui/ports/Publisher.h"

/// The game's one door to adverts and payment. A callback given to it runs at most once, and may never run: the next
/// request replaces it, and an advert that is given up only closes the loading mask.
class SDKHelper : public Singleton<SDKHelper>, public Publisher {
public:
    /// Starts the adverts, the publisher's SDK and the login, and counts the login day.
    void Init();
    void ADInit();

    /// Whether the button of that scene, one of `AdScenes`, may offer an advert.
    bool IsHaveAd(const std::string& sceneId) override;
    bool IsHaveHighPriceAd();
    /// `endAct` hears whether the reward was earned. An owner of the no-adverts pack with free adverts left hears so
    /// before this returns. `givenUp` runs when the wait for the advert runs out.
    void ShowAd(const std::string& sceneId, std::function<void(bool)> endAct, engine::Action givenUp = {});

    /// Buys the `PayConfig` row whose id is `payId`; throws when there is none. `endAct` hears true once the order is
    /// paid and consumed and must then grant it; the save is written straight after.
    void Pay(const std::string& payId, std::function<void(bool)> endAct);
    /// Whether an order of that row is paid and not yet granted. Until it is, the store sells no second one.
    bool IsOrderWaiting(const std::string& payId);

    void Track(const std::string& eventName) override;

    bool OnIDFAComplete() { return !std::exchange(IDFAComplete, false); }
    /// This channel has no such login.
    void FbLogin(const engine::Action& /*successAct*/) {}

    bool IDFAComplete = false;
};
