#pragma once

#include "battle/ports/FlyingGold.h"
#include "data/SavedRecords.h"
#include "framework/Singleton.h"

/// Shows gains of gold, and gives the owner of the daily-gold pack each day's gift.
class GoldServices : public Singleton<GoldServices>, public FlyingGold {
public:
    GoldServices();

    void InitReadData();
    bool CanGetAutoGold() const { return readData.HaveAutoGold; }
    /// A new day: the pack's owner finds the gift waiting on the main screen, in this run and the next ones, until he
    /// claims it. Days left unclaimed do not add up.
    void GetAutoGold();
    void ClaimAutoGold();
    /// The return queue's action: opens the gift if it is armed.
    bool ShowAutoGold();
    /// Books the pack and pays its first gift, once.
    void SetAutoGold();
    void SetTime();

    void TryFlyGold() override;

    /// What an advert pays at the present level.
    static int AdvertGold();
    /// Opens the reward popup with that offer.
    static void OfferAdvertGold();

private:
    LocalAutoGold readData;
};
