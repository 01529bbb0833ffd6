#pragma once

#include <vector>

#include "config/tables/AchievementConfig.h"
#include "config/tables/AchievementItemConfig.h"
#include "config/tables/AwardConfig.h"
#include "data/ports/AchievementProgress.h"
#include "framework/Singleton.h"

/// Turns what the player does into experience, and experience into levels with a chest each. Every type of achievement
/// is a chain of items, of which only the first unfinished one collects progress.
class AchievementServices : public Singleton<AchievementServices>, public AchievementProgress {
public:
    AchievementServices();

    /// What goes beyond the current item's target is lost.
    void AddAchievement(AchievementType type, float amount) override;
    /// Finishes every item whose target `value` reaches.
    void SetAchievement(AchievementType type, float value) override;
    /// Finishes the current item, whatever its target.
    void FinishAchievement(AchievementType type);
    /// Collects a finished item's experience; false for any other item.
    bool GetAchievementItemAward(int itemId);
    void AddEXP(int exp);

    /// Whether the level's chest is due.
    bool HaveAward() const;
    Pellory::ItemAmounts GetAwardItem() const;
    /// Pays for a due chest with experience and moves to the next level, if there is one. The reward popup grants it.
    void GetAchievementLevelAward();

    std::vector<AchievementType> GetOnShow() const { return allAchievementItem.Keys(); }
    /// The type's first item that is not collected, or its last.
    int GetShowItemID(AchievementType type) const;
    /// How many items the type's chain holds.
    std::size_t ChainLength(AchievementType type) const;
    /// Whether a chest or an item is waiting for the player.
    bool HaveHiont() const;

    const Pellory::AchievementConfig* nowConfig;

private:
    using Item = Pellory::AchievementItemConfig;

    /// Null when the whole chain is finished.
    const Item* CurrentItem(AchievementType type) const;
    /// True when that finished the item.
    bool ChangeValue(const Item& item, float value, bool isSet);

    engine::OrderedMap<AchievementType, std::vector<const Item*>> allAchievementItem;
};
