/*
 * Keeps the stock of props and runs the effects of those in use. The save is the source: a change
 * is written there first, then `InitData` rebuilds the stock from it, and last the change is
 * announced, so that listeners find the new numbers. `UseProp` starts an effect or refreshes the
 * running one, and then spends the prop. `Updata` ends the effects that are over, while `Recycle`
 * drops them all with the battle.
 */
#include "battle/props/PropServices.h"

#include "battle/levels/LevelServices.h"
#include "battle/props/effects/PropItem_0.h"
#include "battle/props/effects/PropItem_1.h"
#include "battle/props/effects/PropItem_2.h"
#include "battle/props/effects/PropItem_3.h"
#include "battle/props/effects/PropItem_4.h"
#include "battle/props/effects/PropItem_5.h"
#include "battle/props/effects/TowerConversion.h"
#include "battle/towers/SurfaceLooks.h"
#include "config/GameTest.h"
#include "data/PlayerDataServices.h"
#include "data/ports/AchievementProgress.h"
#include "framework/Port.h"
#include "framework/events/EventServices.h"
#include "framework/timers/TimerService.h"
#include "ui/UIServices.h"

using namespace engine;
using namespace Pellory;

namespace {

std::shared_ptr<PropItemBase> MakeEffect(PropType type) {
    switch (type) {
        case PropType::Freeze: return std::make_shared<PropItem_0>();
        case PropType::SlowDown: return std::make_shared<PropItem_1>();
        case PropType::Award: return std::make_shared<PropItem_2>();
        case PropType::Invincible: return std::make_shared<PropItem_3>();
        case PropType::SoldierTime: return std::make_shared<PropItem_4>();
        case PropType::SoldierFighting: return std::make_shared<PropItem_5>();
        case PropType::BuildOneToA: return std::make_shared<PropItem_6>();
        case PropType::BuildOneToD: return std::make_shared<PropItem_7>();
        default: Fail("{} is no battle prop", type);
    }
}

// `PropItem_0` and `PropItem_1` draw one of the standing computer sides when they start, so that
// list must not be empty. Other kinds need the player's side, which `PlayerTowers` reads without a
// check.
bool HasTarget(PropType type) {
    const PlayerAIServices& sides = PlayerAIServices::Instance();
    const bool needsOpponent = type == PropType::Freeze || type == PropType::SlowDown;
    return needsOpponent ? !sides.StandingComputerSides().empty() : static_cast<bool>(sides.Player);
}

void Trace(LogLevel level, const std::string& text) {
    if (GameTest::Instance().LogProp) Log(level, text);
}

void AnnounceStock() {
    EventServices::Broadcast(CustomEvent::CustomEventType::UpdateProp);
}

}  // namespace

void PropServices::InitData() {
    allProp.clear();
    for (const LocalProp& saved : PlayerDataServices::Instance().HaveProp.Value()) {
        const auto* row = Tables().Get<PropConfig>(saved.ID);
        // An entry without a table row, or with a number of 0 or less, is left out, so
        // `GetHaveProp` gives null for a prop that has run out.
        if (row && saved.Number > 0) allProp[saved.ID] = {row, saved.Number};
    }
}

void PropServices::AddProp(const PropConfig& config, int number) {
    Trace(LogLevel::Info, fmt::format("添加道具:\n{}:::{}", config.Id, number));
    PlayerDataServices::Instance().AddProp(config.Id, number);
    InitData();
    AnnounceStock();
}

void PropServices::AddProp(const PropConfig* config, int number) {
    if (config) AddProp(*config, number);
}

void PropServices::GetRandomProp() {
    constexpr float kAnnounceAfter = 0.5f;
    std::vector<RandomHelper::WeightRow> weights;
    for (const PropConfig* row : PropConfigCategory::Instance().GetPorps())
        weights.push_back({row->Id, row->WeightGet});
    const PropConfig& won = Tables().At<PropConfig>(RandomHelper::RandomByWeight(weights));
    AddProp(won, 1);

    // A second win within half a second replaces the first one's popup, though both props are in
    // the stock.
    if (_announcement) _announcement->SetTerminate(true);
    _announcement = TimerService::Instance().Decrease(kAnnounceAfter, [&won] {
        // Asked when the time is up, as the battle may have been decided since the grant. `won` is
        // a row of the table, so rebuilding the stock does not touch it.
        if (!LevelServices::Instance().IsDecided()) UIServices::Instance().OpenPropMeg(won, PropMegState::Gained);
    });
}

void PropServices::UseProp(int id) {
    const PropItemMeg* owned = GetHaveProp(id);
    if (!owned || !HasTarget(owned->PropData->PropType)) return;
    // At most one effect runs for an id, because another use refreshes it and adds no second one.
    if (PropItemBase* running = FindInUse(id)) {
        Trace(LogLevel::Warning, fmt::format("刷新道具:\n{}", id));
        running->Refresh();
    } else {
        Trace(LogLevel::Warning, fmt::format("使用道具:\n{}", id));
        StartEffect(*owned->PropData);
    }
    // This rebuilds the stock, so `owned` must not be read after it.
    Spend(id);
}

void PropServices::StartEffect(const PropConfig& config) {
    const std::shared_ptr<PropItemBase> effect = MakeEffect(config.PropType);
    // `OnStart` may already read the strength from the row, so the data must come first.
    effect->InitData(config);
    effect->OnStart();
    onUseProp.push_back(effect);
}

void PropServices::Spend(int id) {
    PlayerDataServices& player = PlayerDataServices::Instance();
    player.UseProp(id);
    player.CurLevelUsedProp.SetValue(player.CurLevelUsedProp.Value() + 1);
    InitData();
    Port<AchievementProgress>::Get().AddAchievement(AchievementType::UseProp, 1);
    AnnounceStock();
}

PropItemBase* PropServices::FindInUse(int id) const {
    const auto found = std::ranges::find(onUseProp, id, [](const auto& effect) { return effect->PropData->Id; });
    return found == onUseProp.end() ? nullptr : found->get();
}

void PropServices::Updata() {
    // Backwards, so that removing an effect shifts just those that have had their update.
    for (auto index = std::ssize(onUseProp) - 1; index >= 0; --index) {
        // A copy of the pointer keeps the effect alive for `OnEnd` and the log after it has left
        // the list.
        const std::shared_ptr<PropItemBase> effect = onUseProp[index];
        effect->Updata();
        if (!effect->IsOver()) continue;
        std::erase(onUseProp, effect);
        effect->OnEnd();
        Trace(LogLevel::Warning, fmt::format("道具结束:\n{}", effect->PropData->Id));
    }
}

void PropServices::Recycle() {
    SurfaceLooks::Darken(ShaderGlobals(), false);
    // `OnEnd` is not called here, and `PropItem_2` is never over, so its rate has to be put back
    // by hand.
    PropGoldRate = 1;
    if (_announcement) _announcement->SetTerminate(true);
    for (const auto& effect : std::exchange(onUseProp, {})) effect->Recycle();
}

std::vector<PropItemMeg> PropServices::GetItems(const ItemAmounts& items) {
    std::vector<PropItemMeg> list;
    for (const auto& [id, number] : items) list.push_back({&Tables().At<PropConfig>(id), number});
    return list;
}

std::optional<std::string> PropServices::GetParticleName(PropType prop) {
    // `PropItem_3` takes this name without asking whether there is one.
    if (prop == PropType::Invincible) return "Prop_hudun";
    if (prop == PropType::SoldierFighting) return "Prop_attackup";
    return std::nullopt;
}
