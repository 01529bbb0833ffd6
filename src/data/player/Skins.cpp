/*
 * Keeps a record of advert counts for each skin and the id worn in each slot. A skin is owned once
 * its count reaches the number configured for its type. SetADCount marks an owned skin as new,
 * GetNewSkinID lists the marked ones, and SetUseSkin clears the mark when the skin is put on.
 */
#include "config/Amounts.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "data/ports/Wardrobe.h"
#include "framework/Port.h"
#include "framework/time/TimeHelper.h"

using namespace engine;

namespace {

bool IsOwned(SkinType type, const LocalSkin& skin) {
    return skin.ADCount >= GameConfigService::Instance().GetSkinADCount(type);
}

}  // namespace

// Fills only the slots without a record, so a newly added slot gets its default skin while the
// player's other choices stay.
void PlayerDataServices::VersionSkin() {
    for (SkinType slot : EnumValues<SkinType>()) {
        if (slot == SkinType::N || RecordSkin.Value().contains(slot)) continue;
        const int id = GameConfigService::Instance().GetDefaultSkin(slot);
        RecordSkin.Value()[slot] = {{.ID = id, .ADCount = LocalSkin::kOwnedFromStart}};
        RecordSkin.Save();
        UseSkin.Value()[slot] = id;
        UseSkin.Save();
    }
}

// The pointer leads into the saved list: changes through it need a RecordSkin.Save, and adding a
// record to the same type may invalidate it.
LocalSkin* PlayerDataServices::SkinRecord(SkinType type, int id) {
    std::vector<LocalSkin>* records = RecordSkin.Value().Find(type);
    if (!records) return nullptr;
    const auto found = std::ranges::find(*records, id, &LocalSkin::ID);
    return found == records->end() ? nullptr : &*found;
}

LocalSkin* PlayerDataServices::FindLocalSkin(SkinType type, int id) {
    LocalSkin* skin = SkinRecord(type, id);
    if (!skin) LogError("未知数据:\n{}-{}", type, id);
    return skin;
}

void PlayerDataServices::SetUseSkin(SkinType type, int id) {
    UseSkin.Value()[type] = id;
    UseSkin.Save();
    LocalSkin* skin = FindLocalSkin(type, id);
    // The mark is cleared before the wardrobe hears of the skin, so putting it on again reports
    // nothing.
    if (!skin || !skin->IsNew) return;
    skin->IsNew = false;
    RecordSkin.Save();
    Port<Wardrobe>::Get().UseNewSkin(type, id);
}

bool PlayerDataServices::SetADCount(SkinType type, int id) {
    LocalSkin* skin = SkinRecord(type, id);
    if (!skin) skin = &RecordSkin.Value()[type].emplace_back(LocalSkin{.ID = id});
    skin->ADCount = SaturatedSum(skin->ADCount, 1);
    skin->ADRecordTime = Pellory::TimeHelper::ClientNowSeconds();
    const bool isOwned = IsOwned(type, *skin);
    if (isOwned) skin->IsNew = true;
    RecordSkin.Save();
    return isOwned;
}

int PlayerDataServices::GetADCount(SkinType type, int id) {
    const LocalSkin* skin = SkinRecord(type, id);
    return skin ? skin->ADCount : 0;
}

bool PlayerDataServices::GetSkinHaveAD(SkinType type, int id) {
    const LocalSkin* skin = SkinRecord(type, id);
    // A skin without a record has no count yet, so it still needs its adverts.
    return !skin || !IsOwned(type, *skin);
}

int PlayerDataServices::GetSkinADTime(SkinType type, int id) {
    const LocalSkin* skin = SkinRecord(type, id);
    return skin ? skin->ADRecordTime : 0;
}

int PlayerDataServices::GetRoleSKinNumber() {
    const auto isOwned = [](const LocalSkin& skin) { return IsOwned(SkinType::Clothes, skin); };
    // One owned skin is left out of the number: three owned give 2. The Clothes entry must exist,
    // which VersionSkin sees to.
    return static_cast<int>(std::ranges::count_if(RecordSkin.Value().at(SkinType::Clothes), isOwned)) - 1;
}

std::vector<int> PlayerDataServices::GetNewSkinID(SkinType type) {
    std::vector<int> ids;
    for (const LocalSkin& skin : RecordSkin.Value().ValueOr(type, {})) {
        if (skin.IsNew) ids.push_back(skin.ID);
    }
    return ids;
}
