/*
 * Builds the catalogue from the config tables and keeps what is derived from the save: new skins,
 * troop bonuses and advert waits. A watched advert enters through `SetADCount`, which either
 * starts a wait or unlocks the skin and passes the news on to achievements, marks and troop
 * levels. `InitSkinData` has to follow construction, since the constructor fills neither the worn
 * models nor the bonuses.
 */
#include "meta/skins/SkinServices.h"

#include "battle/state/BattleServices.h"
#include "config/tables/ConfigService.h"
#include "config/tables/SkinConfig.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "data/ports/AchievementProgress.h"
#include "framework/Port.h"
#include "framework/events/EventServices.h"
#include "framework/time/TimeHelper.h"
#include "framework/util/RandomHelper.h"
#include "services/analytics/TrackEvent.h"

using namespace engine;
using namespace Pellory;

namespace {

PlayerDataServices& Player() {
    return PlayerDataServices::Instance();
}

/// The gear of pikemen and cavalry is neither offered nor drawn.
bool IsInCatalogue(const SkinConfig& skin) {
    constexpr int kFirstTroopGear = 3, kLastTroopGear = 7;
    return skin.Id < kFirstTroopGear || skin.Id > kLastTroopGear;
}

}  // namespace

SkinServices::SkinServices() : _openShadow(Player().OpenShadow.Value()) {
    // Gives each slot an entry up front, so that later `at` lookups also find a slot without any
    // skins.
    for (const SkinType slot : EnumValues<SkinType>()) AllSkinConfig[slot] = {};
    ReSetSkinData();
    for (const SkinConfig& skin : Tables().GetAll<SkinConfig>()) {
        // Done before the filter, so a skin left out of the catalogue can still have its model
        // loaded. If several skins share a model, the first one's bundle name stays.
        ABName.try_emplace(skin.ModelID, skin.ABName);
        if (IsInCatalogue(skin)) AllSkinConfig.at(static_cast<SkinType>(skin.SkinType)).push_back(&skin);
    }
}

void SkinServices::ReSetSkinData() {
    for (const SkinType slot : EnumValues<SkinType>()) recordNewSkin[slot] = Player().GetNewSkinID(slot);
}

void SkinServices::InitSkinData() {
    for (const SkinType slot : EnumValues<SkinType>()) {
        // A map is not worn by a soldier, so it has no place among the role models.
        if (slot == SkinType::N || slot == SkinType::Map) continue;
        SetUseRoleModel(slot, Tables().At<SkinConfig>(Player().GetUseSkin(slot)).ModelID);
    }
    RefreshTotalSkinUpgreade();
}

const SkinConfig& SkinServices::GetSkinConfig(SkinType type, int index) {
    return *GetSkinConfig(type).at(index);
}

int SkinServices::GetRanmSkin(SkinType type) {
    std::vector<RandomHelper::WeightRow> weights;
    for (const SkinConfig* skin : GetSkinConfig(type)) {
        // The row carries the position in the catalogue, not the skin's id: the size is read
        // before the row is added, so the first row gets 0.
        weights.push_back({static_cast<int>(weights.size()), skin->GetWeight});
    }
    return RandomHelper::RandomByWeight(weights);
}

int SkinServices::GetDefaultSkinID(SkinType type) const {
    return GameConfigService::Instance().GetDefaultSkin(type);
}

std::string SkinServices::GetDefaultSkinModelID(SkinType type) {
    return Tables().At<SkinConfig>(GetDefaultSkinID(type)).ModelID;
}

std::string SkinServices::GetSkinABName(const std::string& modelId) {
    if (const auto found = ABName.find(modelId); found != ABName.end()) return found->second;
    LogError("没有AB资源\n{}", modelId);
    return "";
}

int SkinServices::GetMapExpend(int id) const {
    // Reads the same `GetWeight` column that `GetRanmSkin` takes as a weight.
    return Tables().At<SkinConfig>(id).GetWeight;
}

SkinServices::Collection SkinServices::GetRoleSkinNumber() const {
    return {Player().GetRoleSKinNumber(), GetSkimCount(SkinType::Clothes) - 1};
}

bool SkinServices::SetADCount(SkinType type, int id) {
    // False means that more adverts are needed, and the wait starts now. Everything below happens
    // only on the unlocking advert.
    if (!Player().SetADCount(type, id)) {
        SetSkinTime(id);
        return false;
    }
    TrackEvent::Event(fmt::format("{}{}", type == SkinType::Map ? "UnlockMap_" : "UnlockSkin_", id));
    Port<AchievementProgress>::Get().AddAchievement(AchievementType::GetSkin, 1);
    AddNewSkin(type, id);
    // Comes before the loop, so that whatever asks `GetSkinAddition` from there on already gets
    // the new skin's levels.
    RefreshTotalSkinUpgreade();
    for (const RoleType troop : kTroopTypes) {
        BattleServices::Instance().SetPlayerProperty(troop, BattleServices::kCombinedLevel);
    }
    return true;
}

bool SkinServices::GetHaveAD(SkinType type, int id) const {
    return Player().GetSkinHaveAD(type, id);
}

int SkinServices::IntervalAD() const {
    return GameConfigService::Instance().GetSkinAD_CD();
}

void SkinServices::SetSkinTime(int id) {
    // Stores the end of the wait, not its length. An advert at second 1000 with an interval of 60
    // stores 1060; `GetSkinHaveTime` gives 15 at 1045 and -10 at 1070.
    SkinTime[id] = TimeHelper::ClientNowSeconds() + IntervalAD();
}

/// A wait outlives a restart through the saved time of the last advert.
int SkinServices::GetSkinHaveTime(SkinType type, int id) {
    // The save is asked only while no entry exists; afterwards the entry alone counts, and
    // `SetSkinTime` replaces it. A saved time of 0 means no advert yet and leaves no entry.
    if (!SkinTime.contains(id)) {
        const int lastAdvert = Player().GetSkinADTime(type, id);
        if (lastAdvert == 0) return 0;
        SkinTime[id] = lastAdvert + IntervalAD();
    }
    return SkinTime[id] - TimeHelper::ClientNowSeconds();
}

bool SkinServices::IsNewSkin(SkinType type, int id) const {
    return std::ranges::count(recordNewSkin.at(type), id) > 0;
}

void SkinServices::AddNewSkin(SkinType type, int id) {
    // A skin already marked is not listed twice, but the event goes out either way.
    if (!IsNewSkin(type, id)) recordNewSkin.at(type).push_back(id);
    EventServices::Broadcast(CustomEvent::CustomEventType::HintSkin);
}

void SkinServices::UseNewSkin(SkinType type, int id) {
    // Sends no event, so a screen that shows the marks must refresh them itself.
    std::erase(recordNewSkin.at(type), id);
}

void SkinServices::RefreshTotalSkinUpgreade() {
    // Rebuilt from nothing, so repeated calls do not add up. Two unlocked skins that give the same
    // troop 2 and 3 levels make 5; records still locked are skipped.
    SkinAddition.clear();
    for (const auto& [slot, records] : Player().RecordSkin.Value()) {
        for (const LocalSkin& record : records) {
            if (GetHaveAD(slot, record.ID)) continue;
            const std::vector<int>& bonus = Tables().At<SkinConfig>(record.ID).Enhance;
            SkinAddition[static_cast<RoleType>(bonus.at(0))] += bonus.at(1);
        }
    }
}
