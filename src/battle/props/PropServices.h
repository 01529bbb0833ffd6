#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "config/PropItemMeg.h"
#include "config/tables/ItemAmounts.h"
#include "data/ports/PropInventory.h"
#include "framework/Singleton.h"

namespace Pellory {
class Clock;
}
class PropItemBase;

/// The player's stock of props, kept in step with the save, and the effects of those in use in the running battle.
class PropServices : public Singleton<PropServices>, public PropInventory {
public:
    /// Reads the stock from the save.
    void InitData();
    void AddProp(const Pellory::PropConfig& config, int number) override;
    /// Does nothing without a row.
    void AddProp(const Pellory::PropConfig* config, int number);
    /// Grants one prop, drawn by weight, and shows it a moment later if the battle is still on.
    void GetRandomProp();
    std::vector<int> GetHavePropID() const { return allProp.Keys(); }
    /// Null for a prop that is not owned.
    const PropItemMeg* GetHaveProp(int id) const { return allProp.Find(id); }

    /// Spends one on its effect, or on starting that over. A prop that is not owned, or has nobody to act on, is not.
    void UseProp(int id);
    bool HaveUseProp(int id) const { return FindInUse(id) != nullptr; }
    void Updata();
    /// Drops every effect with the battle.
    void Recycle();

    /// Lists for the reward popup.
    static std::vector<PropItemMeg> GetItems(const Pellory::ItemAmounts& items);
    static std::vector<PropItemMeg> GetGold(int num) { return GetItems({{Pellory::kGoldItemId, num}}); }
    /// The template by which a prop shows, if it has one.
    static std::optional<std::string> GetParticleName(PropType prop);

    int PropGoldRate = 1;  ///< Multiplies this battle's gold.

private:
    PropItemBase* FindInUse(int id) const;
    void StartEffect(const Pellory::PropConfig& config);
    void Spend(int id);

    engine::OrderedMap<int, PropItemMeg> allProp;
    std::vector<std::shared_ptr<PropItemBase>> onUseProp;
    std::shared_ptr<Pellory::Clock> _announcement;
};
