#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/ports/SoldierOutfitter.h"
#include "data/ports/Wardrobe.h"
#include "framework/Singleton.h"

/// The catalogue of skins and what follows from owning and wearing them: adverts unlock one, each owned one adds troop
/// levels, and the equipped ones dress the player's soldiers and the one on the main screen.
class SkinServices : public Singleton<SkinServices>, public Wardrobe, public SoldierOutfitter {
public:
    using Catalogue = std::vector<const Pellory::SkinConfig*>;

    /// How many clothes are owned and how many there are, both without the default ones.
    struct Collection {
        int Now;
        int Max;
    };

    SkinServices();

    /// Reads from the save which skins are new.
    void ReSetSkinData();
    /// Reads from the save which are equipped and owned.
    void InitSkinData();

    // The catalogue.

    const Catalogue& GetSkinConfig(SkinType type) const { return AllSkinConfig.at(type); }
    const Pellory::SkinConfig& GetSkinConfig(SkinType type, int index) override;
    int GetSkimCount(SkinType type) const { return static_cast<int>(GetSkinConfig(type).size()); }
    int GetRanmSkin(SkinType type) override;
    int GetDefaultSkinID(SkinType type) const;
    std::string GetDefaultSkinModelID(SkinType type) override;
    std::string GetSkinABName(const std::string& modelId) override;
    int GetMapExpend(int id) const;
    Collection GetRoleSkinNumber() const;

    // Unlocking.

    /// Books a watched advert: true when it unlocked the skin; otherwise the wait for the next one begins.
    bool SetADCount(SkinType type, int id);
    /// True while the skin is locked.
    bool GetHaveAD(SkinType type, int id) const;
    /// Seconds between two adverts for one skin.
    int IntervalAD() const;
    void SetSkinTime(int id);
    /// Seconds until the skin's next advert; 0 or less when there is no wait.
    int GetSkinHaveTime(SkinType type, int id);

    bool HaveNewSkin(SkinType type) const { return !recordNewSkin.at(type).empty(); }
    bool IsNewSkin(SkinType type, int id) const;
    void AddNewSkin(SkinType type, int id);
    void UseNewSkin(SkinType type, int id) override;

    void RefreshTotalSkinUpgreade();
    int GetSkinAddition(RoleType roleType) override { return SkinAddition.ValueOr(roleType, 0); }

    // Wearing.

    /// Equips a skin. Choosing the one already equipped goes back to the slot's default, and answers true.
    bool SetUseSkin(SkinType type, int id);
    void SetUseRoleModel(SkinType type, const std::string& modelId);
    const RoleSkin& UseRoleSkin() override { return _useRoleSkin; }
    bool IsClothesDefaultSkin() override;

    RoleSkinEntity GetRoleSkinEntity(SkinType type, RoleAI& wearer, const std::string& modelId, bool isGpu) override;
    void PushRoleSkinEntity(const RoleSkinEntity& part) override;
    /// The main view has shadows whatever the player has chosen.
    bool GetOpenShadow() override;
    void SetOpenShadow(bool isOpen) override { _openShadow = isOpen; }

    /// The soldier of the main screen and the skin shop, made on first use.
    engine::GameObject& RoleOBJ();
    void ShowRole(bool isShow) override;

private:
    engine::OrderedMap<SkinType, Catalogue> AllSkinConfig;
    std::map<std::string, std::string> ABName;  ///< By model.
    RoleSkin _useRoleSkin;
    engine::OrderedMap<RoleType, int> SkinAddition;
    std::map<int, int> SkinTime;  ///< By skin, the Unix second at which its wait ends.
    engine::OrderedMap<SkinType, std::vector<int>> recordNewSkin;
    bool _openShadow = false;
    engine::Ref<RoleAI> uiRole;
};
