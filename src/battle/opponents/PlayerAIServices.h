#pragma once

#include <memory>
#include <vector>

#include "battle/opponents/PlayerAI.h"
#include "framework/Singleton.h"

struct LevelConfig;

/// Owns the sides of the running battle, runs their clocks and knows how they stand.
class PlayerAIServices : public Singleton<PlayerAIServices> {
public:
    /// Seconds from one tick of the sides to the next.
    static constexpr float UpdateTime = 0.5f;

    /// The soldiers in each side's towers, the player's first, and their sum. Neutral towers count for nobody.
    struct Points {
        engine::OrderedMap<GroupType, float> Groups;
        float All = 0;
    };

    /// Fixes `SoldierMaxLevel`.
    void InitData();
    /// Makes the player's side and then the layout's, once the towers stand.
    void StartCreateAis(const LevelConfig& levelConfig);
    void Update();
    void Recycle();

    /// Whether the player still holds a tower.
    bool CheckSelf() const { return Player && !Player->MyBuilds.empty(); }
    /// The only side that holds towers; `Zero` when there are several, or none.
    GroupType CheckBattleRate() const;
    /// Good until the next call.
    const Points& GetGroupsPoints();
    std::vector<engine::Ref<PlayerAI>> ComputerSides() const;
    /// Those that still hold a tower: a side that has fallen is no mark for a prop.
    std::vector<engine::Ref<PlayerAI>> StandingComputerSides() const;

    engine::Ref<PlayerAI> Player;
    int SoldierMaxLevel = 0;

private:
    PlayerAI& CreateSide(const PlayerAIData& description);

    std::vector<std::unique_ptr<PlayerAI>> _playerAis;
    float _tempTime = 0;
    Points _groupPoins;
};
