/*
 * Checks the loaded save against the tables and the tuning, and corrects entries that fall outside
 * them. RepairSave runs one function for each area; these wrap a stored value in Repair, which
 * edits a copy, logs each change and writes the copy back when it goes out of scope. Numbers are
 * clamped, reset to their default or moved to a nearby table id, while unsound map entries and
 * records are dropped. The tables, the tuning and the save must all be loaded first.
 */
#include <climits>
#include <set>

#include "config/Amounts.h"
#include "config/tables/ADTaskConfig.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tables/PlayerRolePropertyConfig.h"
#include "config/tables/PropConfig.h"
#include "config/tables/SkinConfig.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "framework/time/TimeHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

/// Sets right one stored value: it works on a copy, and stores that if anything was wrong.
template <class Stored>
class Repair {
public:
    // Until the destructor runs, other code reading the stored value still sees the old one.
    explicit Repair(Stored& stored) : Value(stored.Value()), _stored(stored) {}
    ~Repair() {
        // An untouched value is not written again.
        if (_hasChanged) _stored.SetValue(Value);
    }

    template <class... Args>
    void Note(fmt::format_string<Args...> what, Args&&... args) {
        LogWarning("Repaired the saved value {}: {}", _stored.Key, fmt::format(what, std::forward<Args>(args)...));
        // This flag is what gets the copy stored, so an edit made directly on Value is lost unless
        // a Note accompanies or follows it.
        _hasChanged = true;
    }

    template <class T>
    void Set(T& field, T right) {
        // The exchange puts the new value in place and hands the old one to the message.
        if (field != right) Note("{} became {}", std::exchange(field, right), right);
    }

    template <class T>
    void Clamp(T& field, T lowest, T highest = INT_MAX) {
        Set(field, std::clamp(field, lowest, highest));
    }

    template <class Map, class Predicate>
    void KeepKeys(Map& map, Predicate isSound) {
        for (const auto& key : map.Keys()) {
            // The key is tested before it is erased, so a predicate may look up its own entry in
            // the same map, as RepairTutorials does.
            if (!isSound(key) && map.erase(key)) Note("dropped the entry {}", key);
        }
    }

    /// Also drops a second record of one id.
    template <class Record, class Predicate>
    void KeepRecords(std::vector<Record>& records, Predicate isSound) {
        std::set<int> seen;
        std::erase_if(records, [&](const Record& record) {
            // Soundness is tested first, so a bad record does not claim its id: of two props with
            // one id and counts 0 and 3, the second survives. Among sound duplicates the first
            // stays.
            if (isSound(record) && seen.insert(record.ID).second) return false;
            Note("dropped a record of {}", record.ID);
            return true;
        });
    }

    // The type comes from DefaultValue without its const, which lets one template serve numbers,
    // strings, maps and records.
    std::remove_const_t<decltype(Stored::DefaultValue)> Value;

private:
    Stored& _stored;
    bool _hasChanged = false;
};

template <class Stored>
void Clamp(Stored& stored, int lowest, int highest = INT_MAX) {
    Repair number(stored);
    number.Clamp(number.Value, lowest, highest);
}

template <class Stored>
void ResetUnless(bool isSound, Stored& stored) {
    Repair value(stored);
    // Goes back to the default rather than to the nearest bound, for values where a bound would be
    // no better a guess.
    if (!isSound) value.Set(value.Value, stored.DefaultValue);
}

template <class Stored>
void ResetOutside(Stored& stored, int lowest, int highest) {
    ResetUnless(stored.Value() >= lowest && stored.Value() <= highest, stored);
}

bool IsVersion(const std::string& text) {
    try {
        // The result is ignored; only whether it throws matters. Comparing the text with itself
        // makes the numbers of parts equal, so a failure can come only from the text.
        PlayerDataServices::CheckVersion(text, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// The id itself when the table has it, else the nearest below it, else the first.
template <class Row>
int NearestId(int id) {
    // The set sorts the ids, so the order of the table's rows does not matter.
    std::set<int> ids;
    for (const Row& row : Tables().GetAll<Row>()) ids.insert(row.Id);
    if (ids.empty()) return id;
    const auto above = ids.upper_bound(id);
    // With ids 1001, 1002 and 1005, 1004 gives 1002, 1005 gives itself and 900 gives 1001.
    return above == ids.begin() ? *above : *std::prev(above);
}

void RepairSettings(PlayerDataServices& player) {
    constexpr int kSlowestFrames = 15, kFastestFrames = 360, kFullVolume = 100, kLatestDay = 2100'01'01;
    ResetOutside(player.CurrentFrame, kSlowestFrames, kFastestFrames);
    ResetOutside(player.IsClearPrivacy, 0, 1);
    ResetOutside(player.LastPlayGameDay, 0, kLatestDay);
    ResetUnless(IsVersion(player.LastLoadDataGameVersion.Value()), player.LastLoadDataGameVersion);
    // Volume is clamped, not reset: 130 becomes 100, whereas a frame rate of 500 above returns to
    // its default.
    Clamp(player.CurrentVolume, 0, kFullVolume);
}

void RepairCounters(PlayerDataServices& player) {
    constexpr int kMostCounted = 1'000'000;
    Clamp(player.Gold, 0);
    Clamp(player.FreeShowAdCount, 0, PlayerDataServices::MaxFreeShowAdCount);
    Clamp(player.TodayGoldRewardCount, 0, PlayerDataServices::TodayGoldRewardMaxCount);
    for (LocalDataInt* counter : {&player.SuperReward, &player.SigninCount, &player.CurLevelUsedProp}) {
        Clamp(*counter, 0, kMostCounted);
    }
    Repair calendar(player.SignInData);
    calendar.Clamp(calendar.Value.CanSign, 0, 1);
    Repair ladder(player.ADTaskSaveData);
    // The row count itself is allowed: with three rows, 3 stays and 4 becomes 3.
    ladder.Clamp(ladder.Value.CurIndex, 0, static_cast<int>(Tables().GetAll<ADTaskConfig>().size()));
    ladder.Clamp(ladder.Value.CurRate, 0);
}

void RepairLevels(PlayerDataServices& player) {
    for (LocalDataInt* stored : {&player.NowLevelId, &player.MaxLevelId}) {
        Repair level(*stored);
        // The two levels are corrected separately; neither is compared with the other.
        level.Set(level.Value, NearestId<LevelInfoConfig>(level.Value));
    }
}

void RepairTroops(PlayerDataServices& player) {
    const auto isTroop = [](RoleType type) { return std::ranges::count(kTroopTypes, type) > 0; };
    // The offer is saved as a plain int, so it is cast before being looked up among the troops.
    ResetUnless(isTroop(static_cast<RoleType>(player.CurUpGradesType.Value())), player.CurUpGradesType);
    Repair levels(player.LocalRoleDatas);
    levels.KeepKeys(levels.Value, isTroop);
    for (auto& [troop, record] : levels.Value) {
        // Runs after the foreign keys are gone, so only troops are clamped, to at least level 1.
        levels.Clamp(record.Level, 1, PlayerRolePropertyConfigCategory::LevelBound());
    }
    Repair allowances(player.UpgreadesCount);
    allowances.KeepKeys(allowances.Value, isTroop);
    for (auto& [troop, left] : allowances.Value) allowances.Clamp(left, 0, PlayerDataServices::kDailyUpgrades);
}

void RepairProps(PlayerDataServices& player) {
    Repair props(player.HaveProp);
    props.KeepRecords(props.Value, [](const LocalProp& prop) {
        const PropConfig* row = Tables().Get<PropConfig>(prop.ID);
        // Get yields null for an id that the table lacks, so that test must come before the row is
        // read. A count of 0 is dropped too, in line with UseProp, which erases used-up props.
        return row && row->PropType != PropType::N && prop.Number > 0;
    });
}

bool IsSlot(SkinType type) {
    // A number from the save that matches no named enumerator is refused, as is N.
    return type != SkinType::N && !EnumName(type).empty();
}

void RepairSkinRecords(PlayerDataServices& player) {
    // Advert times up to OneDayMax ahead of the present clock are accepted; later or negative ones
    // become 0.
    const int tomorrow = SaturatedSum(TimeHelper::ClientNowSeconds(), TimeHelper::OneDayMax);
    Repair skins(player.RecordSkin);
    skins.KeepKeys(skins.Value, IsSlot);
    for (auto& [slot, records] : skins.Value) {
        skins.KeepRecords(records, [type = static_cast<int>(slot)](const LocalSkin& skin) {
            const SkinConfig* row = Tables().Get<SkinConfig>(skin.ID);
            // A skin filed under the wrong slot is dropped even though its id exists.
            return row && row->SkinType == type;
        });
        const int defaultId = GameConfigService::Instance().GetDefaultSkin(slot);
        // Adding the record sets no change flag by itself. Its ADCount starts at 0, and the clamp
        // below raises that to kOwnedFromStart, which notes the change and so gets the record
        // stored. The loop must therefore come after this line.
        if (std::ranges::count(records, defaultId, &LocalSkin::ID) == 0) records.push_back({.ID = defaultId});
        for (LocalSkin& skin : records) {
            // The default skin may not fall below kOwnedFromStart; the others need only be
            // non-negative.
            skins.Clamp(skin.ADCount, skin.ID == defaultId ? LocalSkin::kOwnedFromStart : 0);
            if (skin.ADRecordTime < 0 || skin.ADRecordTime > tomorrow) skins.Set(skin.ADRecordTime, 0);
        }
    }
}

void RepairWornSkins(PlayerDataServices& player) {
    Repair worn(player.UseSkin);
    worn.KeepKeys(worn.Value, IsSlot);
    // Reads the records as RepairSkinRecords stored them, so that function has to finish first.
    for (SkinType slot : player.RecordSkin.Value().Keys()) {
        const int* id = worn.Value.Find(slot);
        // GetSkinHaveAD is true while a skin is locked, so an entry is kept only when a skin is
        // set and unlocked.
        if (id && !player.GetSkinHaveAD(slot, *id)) continue;
        worn.Value[slot] = GameConfigService::Instance().GetDefaultSkin(slot);
        // The assignment above bypasses Set, so this call is needed to have the change stored.
        worn.Note("{} wears its default skin", slot);
    }
}

void RepairAchievements(PlayerDataServices& player) {
    Repair rank(player.Achievement);
    // The rank must have a table row, so an unknown id drops to the nearest lower one, or to the
    // first when none is lower.
    rank.Set(rank.Value.ID, NearestId<AchievementConfig>(rank.Value.ID));
    rank.Clamp(rank.Value.EXP, 0);
    Repair items(player.AchievementItems);
    for (auto& [id, item] : items.Value) {
        constexpr float kMostProgress = 1e9;
        items.Clamp(item.GetSate, LocalAchievementItem::kInProgress, LocalAchievementItem::kCollected);
        // Progress is a float and needs its own upper bound in place of the integer default.
        items.Clamp(item.Value, 0.0f, kMostProgress);
    }
}

/// A tutorial that would resume at a step that it does not have starts again.
void RepairTutorials(PlayerDataServices& player) {
    Repair tutorials(player.allGuideData);
    tutorials.KeepKeys(tutorials.Value, [&](GuideType type) {
        const LocalGuideData& progress = tutorials.Value.at(type);
        const GuideConfig* script = GameConfigService::Instance().GetGuideMeg(type, false);
        // Without a script there is nothing to check the step against, so the entry stays. A
        // finished tutorial stays whatever its step. For the rest, dropping the entry makes
        // GetGuideData return nothing.
        return !script || progress.Finish ||
               std::ranges::count(script->Function, progress.StepCode, &GuideStepMeg::Code) > 0;
    });
}

}  // namespace

void PlayerDataServices::RepairSave() {
    // The order matters for skins: the records are repaired and stored before the worn skins are
    // checked against them. Each function's Repair objects are destroyed when it returns, so the
    // next one reads corrected values.
    for (const auto repair : {RepairSettings, RepairCounters, RepairLevels, RepairTroops, RepairProps,
                              RepairSkinRecords, RepairWornSkins, RepairAchievements, RepairTutorials}) {
        repair(*this);
    }
}
