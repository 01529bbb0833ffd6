/*
 * Supplies the key for HideInt: drawn at random when the save has none, then kept in the save and
 * held in memory after the first use.
 */
#include "data/store/HideValue.h"

#include "data/PlayerDataKey.h"
#include "data/store/DataSaveHelper.h"
#include "engine/core/Application.h"
#include "framework/util/RandomHelper.h"

namespace {

struct ScrambleKey {
    ScrambleKey() {
        constexpr int kLowest = 100, kHighest = 10'000;
        if (!DataSaveHelper::IsHaveKey(PlayerDataKey::IntHideKey)) {
            DataSaveHelper::SetInt(PlayerDataKey::IntHideKey, Pellory::RandomHelper::RandomNumber(kLowest, kHighest));
        }
        Value = DataSaveHelper::GetInt(PlayerDataKey::IntHideKey, kLowest);
    }

    int Value;
};

}  // namespace

// Both directions need the same key: with 100, the number 5 becomes -98 and comes back as 5.
int HideInt::IntHideKey() {
    return engine::Shared<ScrambleKey>().Value;
}
