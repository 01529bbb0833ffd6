#pragma once

#include "config/GameEnums.h"
#include "engine/widgets/Container.h"

namespace Pellory {
struct SkinConfig;
}

/// One skin in the skin shop's list. It shows what `SkinServices` knows and keeps nothing of its own.
class ShowItemMeg {
public:
    ShowItemMeg(engine::Container& item, const Pellory::SkinConfig& skin);

    /// Its state, its marks, and for a locked one the adverts watched and the wait for the next.
    void Refresh() const;
    void SetAdReady(bool isReady) const;

    /// Still locked.
    bool IsHaveAD() const;
    bool IsEquipped() const;
    bool InAD_CD() const { return IsHaveAD() && SecondsToWait() > 0; }
    engine::Container& Btn_AD() const { return _item->Get<engine::Container>("Btn_AD"); }

    SkinType MySkinType;
    int ID;

private:
    /// The pages of "ItemState".
    enum State { Locked, Owned, Equipped, Waiting };

    int SecondsToWait() const;
    void SetBtuMeg() const;
    void UpdateCD() const;

    engine::Ref<engine::Container> _item;
};
