#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/soldiers/RoleSkinEntity.h"
#include "battle/state/PropertyData.h"
#include "config/levels/GridPlaneType.h"
#include "data/ports/TroopStrength.h"
#include "engine/core/Color.h"
#include "framework/Singleton.h"

class BuildAI;
class Com_BuildMeg;

/// What one battle shares among its parts: the pause, the scene state, the player's drag, colours, advert boosts, and
/// what every side's troops are worth and wear. One battle after another uses it.
class BattleServices : public Singleton<BattleServices>, public TroopStrength {
public:
    /// The two shades of a colour.
    enum Shade { Light, Dark };
    /// What `CheckBuildPathCover` answers for a clear way.
    static constexpr engine::Vec3 DefaultCover{888};
    /// Stands for a troop's own level plus its skin bonus.
    static constexpr int kCombinedLevel = -1;

    BattleServices() { InitBattleData(); }

    void InitBattleData();
    /// Once a frame: opponents, props and ice, unless the battle is paused.
    void Update();
    /// Clears sides, soldiers, towers, paths and props; the floor too when `isResetGame`.
    void Recycle(bool isResetGame);
    /// Builds the same level again on the same floor, without the start boost. A revive has the revive boost for the
    /// whole battle; any other restart ends it.
    void ResetGame(bool isRevive = false);

    void SetGameType(GameType type) { CurGameType = type; }
    bool IsInScene(GameType type) const { return CurGameType == type; }

    // The pause. The battle runs while nobody holds a token.

    bool IsPause() const { return !PauseCode.empty(); }
    /// Adds or removes one token; a token added twice needs two removals.
    void GamePause(bool isPause, const std::string& code);
    /// Drops every token without telling anybody.
    void ClearPauseCode() { PauseCode.clear(); }
    bool ShowBtn_Pause() const { return _showsPauseButton; }
    /// The button stays hidden during the first two tutorials.
    void SetShowBtn_Pause(bool isShow);

    // Advert boosts.

    /// The start boost: the player's towers produce faster until the battle ends.
    void SetIsADStart(bool isOn);
    /// The revive boost: the player's towers are stronger until the battle ends.
    void SetInGamePlayAD(bool isOn);
    void CloseADEffect();

    // The player's drag.

    void SetConnectSource(BuildAI* buildAi);
    /// Asks at once for a path from the source to this tower.
    void SetConnectTarget(BuildAI& buildAi);
    void ResetConnectData();
    /// The position of the first tower, obstacle or hole on the straight way from the source to `pos`.
    engine::Vec3 CheckBuildPathCover(engine::Vec3 pos) const;

    // Colours and labels. A group or style without colours is white.

    engine::Color GetGroupColor(GroupType groupType, Shade type) const;
    engine::Color GetStyleColor(PlaneStyle planeStyle, Shade type) const;
    /// Lends a tower label, placed under `parent`.
    Com_BuildMeg& GetCom_BuildMeg(engine::GameObject& parent);
    void PushCom_BuildMeg(const engine::Ref<Com_BuildMeg>& label);
    /// Fades every tower's label, those waiting in the pool too, to `alpha` within so many seconds, or at once.
    void FadeLabels(float alpha, float seconds);

    // What troops are worth: BattleServicesTroops.cpp.

    /// Changes the troop's record in place, so that whoever holds it sees the new values.
    void SetPlayerProperty(RoleType roleType, int level) override;
    std::shared_ptr<const PropertyData> GetPlayerProperty(RoleType roleType) const;
    /// Gives each group, the neutral one included, the `AIRolePropertyConfig` row at the same position.
    void SetAIProperty(const std::vector<int>& groupKey, const std::vector<int>& level);
    /// Warns and throws when the level's row does not list the group.
    const Properties& GetAIProperty(GroupType groupType, RoleType roleType) const;
    static Properties GetProperty(const std::vector<int>& keys, const std::vector<float>& values);

    // What troops wear: BattleServicesSkins.cpp.

    void ProLoadSkin(const std::vector<GroupType>& groupTypes);
    /// The player wears what is equipped; each other group draws its clothes.
    void SetGroupRoleSkinMeg(const std::vector<GroupType>& groupTypes);
    void PreloadBundle() const;
    /// The default models for a group that is not in the table.
    RoleSkin GetRoleSkinMeg(GroupType groupType, RoleType roleType) const;

    GameType CurGameType = GameType::Main;
    int LastLevelId = 0;  ///< The level being played, or played last.

    std::vector<std::string> PauseCode;
    engine::Event<bool> ACGamePause;         ///< After every change of the tokens, with `IsPause`.
    engine::Event<bool> PauseButtonChanged;  ///< For the HUD, with `ShowBtn_Pause`.

    bool IsADStart = false;
    bool InGamePlayAD = false;
    float ActivityTimeRate = 1;
    float FightValueRate = 1;

    engine::Ref<BuildAI> ConnectSource;
    engine::Ref<BuildAI> ConnectTarget;

private:
    template <class T>
    using ByTroop = engine::OrderedMap<RoleType, T>;

    bool _showsPauseButton = false;
    engine::OrderedMap<engine::Ref<Com_BuildMeg>, engine::Ref<engine::GameObject>> buildMegPool;
    ByTroop<std::shared_ptr<PropertyData>> playerProperty;
    engine::OrderedMap<GroupType, ByTroop<Properties>> allAIProperty;
    engine::OrderedMap<GroupType, ByTroop<RoleSkin>> GroupRoleMeg;
};
