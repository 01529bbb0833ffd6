/*
 * Checks the sheets against each other before they are packed. PackTables reads them once into a
 * TableSources and passes that to one check per subject; a check stops the packing by throwing
 * through Require or RequireRow at the first row that breaks a rule. The checks only read the
 * tables and do not build on one another, so their order decides no more than which complaint
 * comes first. The sheets go into the job after the last check has passed, as the text that was
 * read.
 */
#include <set>

#include "config/tables/ADTaskConfig.h"
#include "config/tables/AIRolePropertyConfig.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/AchievementItemConfig.h"
#include "config/tables/AdGroup.h"
#include "config/tables/AdScene.h"
#include "config/tables/AdUnit.h"
#include "config/tables/AwardConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tables/PlayerRolePropertyConfig.h"
#include "config/tables/PropConfig.h"
#include "config/tables/SignInConfig.h"
#include "config/tables/SkinConfig.h"
#include "pack/tables/TableSources.h"
#include "pack/tables/TableSteps.h"

using namespace engine;
using namespace Pellory;

namespace pack {
namespace {

// Negative numbers are turned away before the cast; after that, a number counts as a value if
// EnumName has a name for it.
template <class Enum>
bool IsValueOf(int number) {
    return number >= 0 && !EnumName(static_cast<Enum>(number)).empty();
}

// A set drops repeats, so {3, 5, 3} leaves two numbers out of three and fails. An empty list
// passes.
bool AreDistinct(const std::vector<int>& numbers) {
    return std::set(numbers.begin(), numbers.end()).size() == numbers.size();
}

// `pairs` alternates item ids and amounts: {4, 10, 7, 1} gives 10 of item 4 and 1 of item 7. That
// is why the loop goes in steps of two.
void CheckReward(const TableSources& tables, const IConfig& row, double gold, const std::vector<int>& pairs) {
    tables.Require(pairs.size() % 2 == 0, row, "every item needs an amount");
    // The comparison is the length of the list: one entry for gold if there is any, else none. A
    // reward with gold that also lists kGoldItemId among its items therefore counts as giving an
    // item twice.
    std::vector<int> items(gold > 0, kGoldItemId);
    for (std::size_t item = 0; item < pairs.size(); item += 2) {
        tables.RequireRow<PropConfig>(row, "item", pairs[item]);
        items.push_back(pairs[item]);
    }
    tables.Require(AreDistinct(items), row, "an item is given twice");
}

/// Its "{0}" and its tags, such as "[color=#FF511C]" and "[/color]", which every language must keep.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    // A multiset compares how often each piece occurs but not where, so a translation may change
    // the word order, yet must use "{0}" twice if the English text does.
    std::multiset<std::string> found;
    for (std::size_t open = text.find_first_of("{["); open != std::string::npos;
         open = text.find_first_of("{[", open + 1)) {
        // The piece ends before its closing bracket, so "{0}" is kept as "{0". If the bracket is
        // missing, the piece runs to the end of the text, which makes a broken tag differ from a
        // whole one.
        found.insert(text.substr(open, text.find(text[open] == '{' ? '}' : ']', open) - open));
    }
    return found;
}

/// No language falls back on another, so a gap would show as an empty label.
void CheckTexts(const TableSources& tables) {
    for (const auto& row : tables.Rows<LanguageConfig>()) {
        for (const std::string& text : {row.English, row.ChineseSimplified, row.ChineseTraditional, row.Korean,
                                        row.German, row.Japanese, row.French}) {
            tables.Require(!text.empty(), row, "the text is needed in all seven offered languages");
            tables.Require(PlaceholdersOf(text) == PlaceholdersOf(row.English), row,
                           "\"{}\" needs the placeholders and tags of the English text", text);
        }
    }
}

// Callers pass the same row twice: as `row` to point at in a complaint, and as `values` to read
// from. Keys and values are parallel lists, joined by position.
void CheckTroopValues(const TableSources& tables, const IConfig& row, const TroopValues& values) {
    for (RoleType troop : kTroopTypes) {
        const std::vector<int>& keys = values.KeysOf(troop);
        const std::size_t count = EnumValues<PropertyType>().size();
        // The right count, no repeats and only known properties together mean that none is left
        // out. Were there three properties, 0 to 2, {2, 0, 1} would pass, while {0, 0, 1} and {0,
        // 1} would fail.
        const bool isWhole =
            keys.size() == count && AreDistinct(keys) && std::ranges::all_of(keys, IsValueOf<PropertyType>);
        tables.Require(isWhole, row, "{}Key must name each property once", troop);
        tables.Require(values.ValuesOf(troop).size() == count, row, "{}Value needs an amount for each key", troop);
    }
}

void CheckTroops(const TableSources& tables) {
    for (const auto& row : tables.Rows<AIRolePropertyConfig>()) CheckTroopValues(tables, row, row);
    int level = 0;
    for (const auto& row : tables.Rows<PlayerRolePropertyConfig>()) {
        // The counter goes up before it is compared, so the first row needs the id 1. With the ids
        // 1, 2, 4 the complaint falls on the row 4, where 3 is due.
        tables.Require(row.Id == ++level, row, "the levels must count up from 1");
        CheckTroopValues(tables, row, row);
    }
}

void CheckLevels(const TableSources& tables) {
    for (const auto& row : tables.Rows<LevelInfoConfig>()) {
        // HaveGroup and GroupLevel are parallel lists; a strength is the id of a row in
        // AIRolePropertyConfig.
        const bool namesGroups = AreDistinct(row.HaveGroup) && std::ranges::all_of(row.HaveGroup, IsValueOf<GroupType>);
        tables.Require(namesGroups, row, "HaveGroup must name groups, each once");
        tables.Require(row.GroupLevel.size() == row.HaveGroup.size(), row,
                       "GroupLevel needs a strength for each group");
        for (int strength : row.GroupLevel) tables.RequireRow<AIRolePropertyConfig>(row, "GroupLevel", strength);
        // The size is tested first, so that a short list is reported instead of being read past
        // its end.
        tables.Require(row.LostTips.size() == 2 && IsValueOf<RoleType>(row.LostTips[0]), row,
                       "LostTips needs a troop type and a level");
        tables.Require(row.Upgrades.size() == 2, row, "Upgrades needs a chance and a number of levels");
    }
}

// The bonuses are summed over all skins of a troop, whatever their slots, so the complaint falls
// on the row at which the sum reaches the limit, not necessarily on the one with the largest
// bonus.
void CheckSkins(const TableSources& tables) {
    std::map<int, int> bonusOfTroop;
    for (const auto& row : tables.Rows<SkinConfig>()) {
        tables.RequireRow<LanguageConfig>(row, "NameID", row.NameID);
        tables.Require(IsValueOf<SkinType>(row.SkinType), row, "SkinType: there is no slot {}", row.SkinType);
        // This has to come before the sum below, which reads both numbers of Enhance.
        tables.Require(row.Enhance.size() == 2 && IsValueOf<RoleType>(row.Enhance[0]), row,
                       "Enhance needs a troop type and a number of levels");
        constexpr int kLimit = PlayerRolePropertyConfigCategory::kBonusLevels;
        // A troop not met before starts at 0. Were the limit 10, bonuses of 4 and 5 would pass
        // with 9, and one more level would fail.
        tables.Require((bonusOfTroop[row.Enhance[0]] += row.Enhance[1]) < kLimit, row,
                       "Enhance: the bonuses of a troop must add up to less than {}", kLimit);
    }
}

void CheckProps(const TableSources& tables) {
    for (const auto& row : tables.Rows<PropConfig>()) {
        tables.RequireRow<LanguageConfig>(row, "NameID", row.NameID);
        tables.RequireRow<LanguageConfig>(row, "DescribeID", row.DescribeID);
        // Only props of the type N may leave Value empty.
        tables.Require(row.PropType == PropType::N || !row.Value.empty(), row, "Value needs the prop's strength");
    }
    for (const auto& row : tables.Rows<AwardConfig>()) CheckReward(tables, row, row.Gold, row.PropID);
}

void CheckAchievements(const TableSources& tables) {
    for (const auto& row : tables.Rows<AchievementConfig>()) {
        // A NextID of -1 means that no achievement follows, so it is not looked up.
        if (row.NextID != -1) tables.RequireRow<AchievementConfig>(row, "NextID", row.NextID);
        tables.RequireRow<LanguageConfig>(row, "NameID", row.NameID);
        tables.RequireRow<AwardConfig>(row, "AwardID", row.AwardID);
    }
    for (const auto& row : tables.Rows<AchievementItemConfig>()) {
        tables.RequireRow<LanguageConfig>(row, "NameID", row.NameID);
        tables.RequireRow<LanguageConfig>(row, "DescribeID", row.DescribeID);
    }
}

// Covers two tables: the sign-in days, which must form whole weeks, and the rows of ADTaskConfig,
// which are numbered from 0. Without any days the first loop does not run, so days[0] and
// days.back() are not touched.
void CheckDailyRewards(const TableSources& tables) {
    constexpr int kWeek = SignInConfigCategory::kDaysInWeek;
    const std::vector<SignInConfig>& days = tables.Rows<SignInConfig>();
    for (int index = 0; index < std::ssize(days); ++index) {
        const SignInConfig& day = days[index];
        // The ids may start anywhere but must not skip. Rate is the day of the week: for a week of
        // 7, the indexes 0, 6 and 7 need the rates 1, 7 and 1.
        tables.Require(day.Id == days[0].Id + index && day.Rate == index % kWeek + 1, day,
                       "the days must follow each other");
        // `day` refers into the vector, so comparing addresses tells whether it is the last row.
        tables.Require(&day != &days.back() || day.Rate == kWeek, day, "the last week is not whole");
        tables.Require(day.Rate != kWeek || !day.Item.empty(), day, "the last day of a week needs an item");
        CheckReward(tables, day, day.Gold, day.Item);
    }
    int rung = 0;
    for (const auto& row : tables.Rows<ADTaskConfig>())
        tables.Require(row.Index == rung++, row, "Index must count up from 0");
}

void CheckAdverts(const TableSources& tables) {
    for (const auto& row : tables.Rows<AdGroup>()) {
        for (int unit : row.Units) tables.RequireRow<AdUnit>(row, "Units", unit);
    }
    for (const auto& row : tables.Rows<AdScene>()) {
        // A scene names its group by type and not by row id, so RequireRow cannot serve here. One
        // group of the type is enough.
        const bool isServed = std::ranges::count(tables.Rows<AdGroup>(), row.GroupType, &AdGroup::GroupType) > 0;
        tables.Require(isServed, row, "GroupType: no AdGroup has the type {}", row.GroupType);
    }
}

}  // namespace

void PackTables(Job& job) {
    const TableSources tables(job);
    for (const auto check : {CheckTexts, CheckTroops, CheckLevels, CheckSkins, CheckProps, CheckAchievements,
                             CheckDailyRewards, CheckAdverts}) {
        check(tables);
    }
    // A table without a sheet is added too, with empty text.
    for (const auto& [rowType, source] : tables.All()) {
        job.Add("config", fmt::format("{}{}", source.Name, Sheet::kFileEnding), source.Text);
    }
}

}  // namespace pack
