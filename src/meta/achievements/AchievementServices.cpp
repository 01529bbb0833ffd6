/*
 * Groups the achievement items into one chain per type, in table order, and moves progress,
 * experience and level through the player data. Progress finishes the first item in progress,
 * collecting a finished item adds its experience, and enough experience makes the level's chest
 * due. Item states and experience live in `PlayerDataServices`; this class holds the chains and
 * `nowConfig`, which has to move together with the saved level. Events tell the screens about
 * finished items and new experience.
 */
#include "meta/achievements/AchievementServices.h"

#include "config/GameTest.h"
#include "data/PlayerDataServices.h"
#include "framework/events/EventServices.h"

using namespace engine;
using namespace Pellory;
using CustomEvent::CustomEventType;

namespace {

PlayerDataServices& Player() {
    return PlayerDataServices::Instance();
}

bool IsWaiting(int itemId) {
    return Player().GetAchievementItemSate(itemId) == LocalAchievementItem::kFinished;
}

}  // namespace

AchievementServices::AchievementServices()
    : nowConfig(&Tables().At<AchievementConfig>(Player().GetAchievementLevel())) {
    for (const Item& item : Tables().GetAll<Item>()) allAchievementItem[item.AchievementType].push_back(&item);
}

const AchievementItemConfig* AchievementServices::CurrentItem(AchievementType type) const {
    for (const Item* item : allAchievementItem.ValueOr(type, {})) {
        if (Player().GetAchievementItemSate(item->Id) == LocalAchievementItem::kInProgress) return item;
    }
    return nullptr;
}

void AchievementServices::AddAchievement(AchievementType type, float amount) {
    if (const Item* item = CurrentItem(type)) ChangeValue(*item, amount, false);
}

void AchievementServices::SetAchievement(AchievementType type, float value) {
    // Each finished item makes `CurrentItem` move on, so with targets of 10, 20 and 50 a value of
    // 25 finishes the first two. A value below the target returns without being stored. Stopping
    // when `ChangeValue` refuses keeps the loop from spinning on the same item.
    while (const Item* item = CurrentItem(type)) {
        if (value < static_cast<float>(item->Value) || !ChangeValue(*item, value, true)) return;
    }
}

void AchievementServices::FinishAchievement(AchievementType type) {
    if (const Item* item = CurrentItem(type)) ChangeValue(*item, static_cast<float>(item->Value), true);
}

bool AchievementServices::ChangeValue(const Item& item, float value, bool isSet) {
    // While `HideNowFunc` is set nothing is recorded, and the callers see it as an item not
    // finished.
    if (GameTest::Instance().HideNowFunc) return false;
    if (!Player().ChangeAchievementItemValue(item.Id, value, static_cast<float>(item.Value), isSet)) return false;
    if (GameTest::Instance().LogAchievement) LogInfo("完成成就:\n{0}:::{1}", item.AchievementType, item.Id);
    EventServices::Broadcast(CustomEventType::UpdateHiont, LeftUpBtnsType::Achievement);
    return true;
}

bool AchievementServices::GetAchievementItemAward(int itemId) {
    if (!IsWaiting(itemId)) return false;
    // The item is marked before the experience is added, so listeners to the broadcast in `AddEXP`
    // already see it as collected.
    Player().SetAchievementItemState(itemId, LocalAchievementItem::kCollected);
    AddEXP(Tables().At<Item>(itemId).AwardExp);
    return true;
}

void AchievementServices::AddEXP(int exp) {
    Player().AddAchievementExp(exp);
    EventServices::Broadcast(CustomEventType::UpdateAchievementEXP);
}

bool AchievementServices::HaveAward() const {
    return Player().GetAchievementEXP() >= nowConfig->NeedExp;
}

ItemAmounts AchievementServices::GetAwardItem() const {
    return AwardConfigCategory::Instance().GetMainAward(nowConfig->AwardID);
}

void AchievementServices::GetAchievementLevelAward() {
    constexpr int kNoNextLevel = -1;
    if (!HaveAward()) return;
    // Only the price is taken off, so 130 experience against a need of 100 leaves 30 for the next
    // level. At the last level the price is still paid, but the level stays. `GetAwardItem` has to
    // be read before this, as it follows `nowConfig`.
    Player().AddAchievementExp(-nowConfig->NeedExp);
    if (nowConfig->NextID == kNoNextLevel) return;
    nowConfig = &Tables().At<AchievementConfig>(nowConfig->NextID);
    Player().SetAchievementLevel(nowConfig->Id);
}

int AchievementServices::GetShowItemID(AchievementType type) const {
    constexpr int kFallback = 1001;
    const auto* chain = allAchievementItem.Find(type);
    if (!chain) {
        LogError("{}", type);
        return kFallback;
    }
    for (const Item* item : *chain) {
        if (Player().GetAchievementItemSate(item->Id) != LocalAchievementItem::kCollected) return item->Id;
    }
    // Reached when the whole chain is collected; the screen then goes on showing its last item.
    return chain->back()->Id;
}

std::size_t AchievementServices::ChainLength(AchievementType type) const {
    const auto* chain = allAchievementItem.Find(type);
    return chain ? chain->size() : 0;
}

bool AchievementServices::HaveHiont() const {
    // One look per chain is enough: `GetShowItemID` gives the first uncollected item, and items
    // are finished in chain order.
    return HaveAward() ||
           std::ranges::any_of(GetOnShow(), [this](auto type) { return IsWaiting(GetShowItemID(type)); });
}
