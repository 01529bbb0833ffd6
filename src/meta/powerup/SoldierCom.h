#pragma once

#include <optional>

#include "config/GameEnums.h"
#include "engine/widgets/Container.h"

/// One troop's card on the power-up screen: its level and strength, what the next level adds, and the button to buy it.
class SoldierCom {
public:
    SoldierCom(engine::Container& view, ::RoleType roleType);

    /// Everything on the card.
    void RefreshData() const;
    /// Marks it as the recommended one.
    void SetCanUpGtrade(bool isRecommended) const;
    /// The combined level that the button leads to, when the player can pay for it.
    std::optional<int> AffordableLevel() const;
    /// Buys the next level, or offers the gold that is missing.
    void PowerUp() const;

    engine::Container& Btn_PowerUp() const { return View->Get<engine::Container>("Btn_PowerUp"); }

    engine::Ref<engine::Container> View;
    ::RoleType RoleType;

private:
    /// None at the highest level.
    std::optional<int> Price() const;
    void RefreshSoldierData() const;
    void RefreshConsume() const;
    void Write(const char* label, std::string text) const;
    void TrackUpgrade() const;
    bool CanShowUpgrades(::RoleType offered) const;
    void TryOpenUpgrades() const;
    static void OfferGold();
};
