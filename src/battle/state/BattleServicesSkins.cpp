/*
 * Works out which models the troops of each side wear in a battle and loads the archives that hold
 * them. `SetGroupRoleSkinMeg` fills the table `GroupRoleMeg`, `PreloadBundle` walks through it and
 * `GetRoleSkinMeg` reads it, so the table has to be filled before anything is preloaded;
 * `ProLoadSkin` keeps that order. Equipped skins, default models and random draws come from the
 * `SoldierOutfitter` port.
 */
#include "battle/ports/SoldierOutfitter.h"
#include "battle/state/BattleServices.h"
#include "config/tables/ConfigService.h"
#include "config/tables/SkinConfig.h"
#include "framework/Port.h"
#include "framework/resources/ResourcesService.h"

using namespace Pellory;

namespace {

SoldierOutfitter& Outfitter() {
    return Port<SoldierOutfitter>::Get();
}

// The slots listed here decide which keys an outfit has: a pikeman, for example, has no entry for
// a shield or a horse.
std::vector<SkinType> SlotsOf(RoleType troop) {
    using enum SkinType;
    switch (troop) {
        case RoleType::Infantry: return {Shield, Weapon, Clothes};
        case RoleType::Cavalry: return {Horse, OnHorseWeapon, Clothes};
        case RoleType::Pikeman: return {Lance, Clothes};
        default: return {Clothes};
    }
}

/// What a troop of the player wears while no other clothes are equipped.
const std::string& UniformOf(RoleType troop) {
    // These numbers have to match the rows of `SkinConfig`. A troop that is neither cavalry nor
    // pikeman takes the infantry row.
    constexpr int kInfantryRow = 0, kPikemanRow = 3, kCavalryRow = 5;
    const int row = troop == RoleType::Cavalry ? kCavalryRow : troop == RoleType::Pikeman ? kPikemanRow : kInfantryRow;
    return Tables().At<SkinConfig>(row).ModelID;
}

RoleSkin DefaultOutfit(RoleType troop) {
    RoleSkin outfit;
    for (const SkinType slot : SlotsOf(troop)) outfit[slot] = Outfitter().GetDefaultSkinModelID(slot);
    return outfit;
}

RoleSkin PlayerOutfit(RoleType troop) {
    RoleSkin outfit;
    for (const SkinType slot : SlotsOf(troop)) outfit[slot] = Outfitter().UseRoleSkin().at(slot);
    // Comes after the loop so that the uniform replaces the clothes just copied; weapon, shield
    // and horse stay as equipped.
    if (Outfitter().IsClothesDefaultSkin()) outfit[SkinType::Clothes] = UniformOf(troop);
    return outfit;
}

// Each call makes a new draw, so a caller who wants matching clothes has to keep the result.
std::string DrawClothes() {
    return Outfitter().GetSkinConfig(SkinType::Clothes, Outfitter().GetRanmSkin(SkinType::Clothes)).ModelID;
}

}  // namespace

void BattleServices::ProLoadSkin(const std::vector<GroupType>& groupTypes) {
    SetGroupRoleSkinMeg(groupTypes);
    PreloadBundle();
}

void BattleServices::SetGroupRoleSkinMeg(const std::vector<GroupType>& groupTypes) {
    // A group left out of `groupTypes` loses its outfit from an earlier battle and gets default
    // models from then on.
    GroupRoleMeg.clear();
    for (const GroupType group : groupTypes) {
        ByTroop<RoleSkin> outfits;
        if (group == GroupType::One) {
            for (const RoleType troop : kTroopTypes) outfits[troop] = PlayerOutfit(troop);
        } else {
            // Drawn once for the group, ahead of the loop, so that all its troops wear the same
            // clothes.
            const std::string clothes = DrawClothes();
            for (const RoleType troop : kTroopTypes) {
                outfits[troop] = DefaultOutfit(troop);
                outfits[troop][SkinType::Clothes] = clothes;
            }
        }
        GroupRoleMeg[group] = std::move(outfits);
    }
}

void BattleServices::PreloadBundle() const {
    ResourcesService& resources = ResourcesService::Instance();
    for (const auto& [group, outfits] : GroupRoleMeg) {
        for (const auto& [troop, outfit] : outfits) {
            for (const auto& [slot, model] : outfit) {
                const std::string archive = Outfitter().GetSkinABName(model);
                // One model can turn up many times, such as the clothes shared by a whole group,
                // and its archive need not be loaded again.
                if (!resources.IsABLoaded(archive)) resources.LoadBundle(archive);
            }
        }
    }
}

RoleSkin BattleServices::GetRoleSkinMeg(GroupType groupType, RoleType roleType) const {
    const auto* outfits = GroupRoleMeg.Find(groupType);
    // Only an unknown group falls back to the defaults. A known group without this troop yields an
    // empty outfit.
    return outfits ? outfits->ValueOr(roleType, {}) : DefaultOutfit(roleType);
}
