#pragma once

#include <string>
#include <vector>

#include "battle/camera/CameraController.h"
#include "battle/levels/LevelServices.h"
#include "battle/opponents/PlayerAIServices.h"
#include "battle/paths/BattlePathServices.h"
#include "battle/paths/LineServices.h"
#include "battle/soldiers/RoleAI.h"
#include "battle/soldiers/RoleServices.h"
#include "battle/state/BattleServices.h"
#include "battle/support/FakeGame.h"
#include "battle/towers/BuildServices.h"
#include "fixtures/DataTest.h"

/// A battle without its windows, on the small rules: every soldier is worth 10, a tower makes one a second, and he
/// walks 4 units a second. Up to four towers stand on the corners of a square 10 wide:
///
///     2   3
///     1   4
class BattleTest : public DataTest {
protected:
    struct TowerPlan {
        GroupType Side = GroupType::Zero;
        int Count = 5;
        int Max = 50;
        RoleType Troop = RoleType::Infantry;
        TowerGainType Gain = TowerGainType::Normal;
    };

    /// A new run up to the main view, with these towers as the level. A computer side never moves unless `more`, which
    /// is merged into the level's source, gives it a mind.
    void Load(const std::vector<TowerPlan>& towers, std::string_view more = "{}");
    /// The same, and into the battle at once, without the camera's move.
    void Play(const std::vector<TowerPlan>& towers, std::string_view more = "{}");
    /// Moves the camera and waits for it to arrive.
    void Look(CameraType view);

    static BuildAI& Tower(int id) { return *BuildServices::Instance().AllBuild.at(id); }
    static bool Link(int from, int to) { return Paths().AddBattlePath(from, to); }
    static PathDirType Direction(int from, int to) { return Paths().GetBattlePathMeg(Tower(from), Tower(to)); }
    static std::vector<int> Ids(const Towers& towers);
    /// A soldier of that strength sets out, on a path of his own that no tower sends along.
    RoleAI& Send(int from, int to, double strength);
    /// The same, but he is there at once.
    void Arrive(int from, int to, double strength);
    /// The soldiers who are alive, oldest object first.
    static std::vector<RoleAI*> Soldiers();
    /// How often a window of that class was asked for.
    int TimesOpened(std::string_view windowClass) const;

    static BattleServices& Battle() { return BattleServices::Instance(); }
    static BattlePathServices& Paths() { return BattlePathServices::Instance(); }
    static LevelServices& Level() { return LevelServices::Instance(); }
    static CameraController& Rig() { return CameraController::Instance(); }
    static std::list<ConnectLineData>& Lines() { return LineServices::Instance().curUseLine; }

    FakeTutorial Guide;
    FakeGame Game;

private:
    void Wire();

    engine::OrderedMap<std::pair<int, int>, std::shared_ptr<BattlePathData>> _byways;
};
