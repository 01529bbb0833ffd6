/*
 * Reads and writes typed values in the game's save data by key. Plain kinds are stored as JSON
 * values and the others as strings of JSON text, and Get and Set must agree on which is which, so
 * both ask kIsPlain. Both templates are built here for the listed kinds alone.
 */
#include "config/GameEnums.h"
#include "data/SavedRecords.h"
#include "data/store/DataSaveHelper.h"
#include "engine/core/Json.h"

using namespace engine;

namespace {

template <class T>
constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

}  // namespace

template <class T>
T DataSaveHelper::Get(const std::string& key, const T& defaultValue) {
    const auto member = GameSaveData().find(key);
    if (member == GameSaveData().end()) return defaultValue;
    // A value of the wrong type or with broken text yields the default instead of stopping the
    // caller.
    try {
        if constexpr (kIsPlain<T>) {
            return FromJson<T>(*member);
        } else {
            const auto text = FromJson<std::string>(*member);
            return text.empty() ? defaultValue : FromJson<T>(TryParseJson(text));
        }
    } catch (const std::exception& error) {
        LogError("The saved value {} reads as its default: {}", key, error.what());
        return defaultValue;
    }
}

template <class T>
void DataSaveHelper::Set(const std::string& key, const T& value) {
    if constexpr (kIsPlain<T>) {
        GameSaveData()[key] = value;
    } else {
        constexpr int kOneLine = -1;
        // Invalid UTF-8 is replaced, where the default handler would throw.
        GameSaveData()[key] = ToJson(value).dump(kOneLine, ' ', false, Json::error_handler_t::replace);
    }
}

// Variadic, since the comma in OrderedMap<int, int> would otherwise make two arguments. A kind
// missing from the list fails to link elsewhere.
#define SAVED_KIND(...)                                                               \
    template __VA_ARGS__ DataSaveHelper::Get(const std::string&, const __VA_ARGS__&); \
    template void DataSaveHelper::Set(const std::string&, const __VA_ARGS__&);

SAVED_KIND(int)
SAVED_KIND(bool)
SAVED_KIND(double)
SAVED_KIND(std::string)
SAVED_KIND(std::vector<int>)
SAVED_KIND(std::vector<std::string>)
SAVED_KIND(std::vector<LocalProp>)
SAVED_KIND(OrderedMap<int, int>)
SAVED_KIND(OrderedMap<int, LocalAchievementItem>)
SAVED_KIND(OrderedMap<std::string, int>)
SAVED_KIND(OrderedMap<GuideType, LocalGuideData>)
SAVED_KIND(OrderedMap<RoleType, int>)
SAVED_KIND(OrderedMap<RoleType, LocalRoleData>)
SAVED_KIND(OrderedMap<SkinType, int>)
SAVED_KIND(OrderedMap<SkinType, std::vector<LocalSkin>>)
SAVED_KIND(ADTaskSaveData)
SAVED_KIND(LocalAchievement)
SAVED_KIND(LocalAutoGold)
SAVED_KIND(SignInSaveData)
