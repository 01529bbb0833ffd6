/*
 * Builds the small battle that the tests run in. Load writes the towers into a level source,
 * starts a new run on it and has Wire mount the templates, bind the ports and put camera, input
 * and main loop on one object; Play goes on from there into the battle. Send and Arrive then place
 * soldiers by hand on paths kept in _byways, apart from those that the towers send along. These
 * paths refer to the towers of the current run, so they are dropped before each new one.
 */
#include "battle/support/BattleTest.h"

#include "battle/input/InputController.h"
#include "battle/props/PropServices.h"
#include "battle/towers/Com_BuildMeg.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/widgets/Packages.h"
#include "framework/Port.h"
#include "framework/resources/ResourcesService.h"
#include "framework/timers/TimerService.h"
#include "meta/skins/SkinServices.h"
#include "ui/UIServices.h"
#include "ui/ports/Publisher.h"

using namespace engine;

namespace {

// Drives the battle once a frame and the timers at the fixed step; neither would advance in these
// tests without it.
class MainLoop : public Component {
public:
    void Update() override { BattleServices::Instance().Update(); }
    void FixedUpdate() override { Pellory::TimerService::Instance().Update(); }
};

// Never has an advert ready and drops whatever is tracked.
struct NoPublisher : Publisher {
    bool IsHaveAd(const std::string&) override { return false; }
    void Track(const std::string&) override {}
};

/// Templates with all that the rules need and nothing to see.
void MountPlainField() {
    Assets& assets = Shared<Assets>();
    ArchiveFiles build{
        {"Tower.object", R"({"Tag": "House", "Layer": "Build", "BoxCollider": {}})"},
        {"stone.material", R"({"Shader": "lit"})"},
        {"BuildMeg.object",
         R"({"Children": [{"WorldPanel": {"Address": "ui://Battle/Com_BuildMeg", "Leans": false}}]})"},
    };
    // Every pairing of troop and piece gets a template, so a tower may change its troop or grow
    // without asking for one that is not there.
    for (const RoleType troop : kTroopTypes) {
        for (const FloorBuildType piece : EnumValues<FloorBuildType>()) {
            build[BuildServices::GetTowerName(troop, piece) + ".object"] =
                R"({"MeshRenderer": {"Material": "stone.material"}})";
        }
    }
    assets.Mount("build", build);

    ArchiveFiles tiles;
    for (const GridPlaneType kind : EnumValues<GridPlaneType>()) tiles[fmt::format("{}.object", kind)] = "{}";
    assets.Mount("plane", tiles);
    assets.Mount("barrier", {{"Box.object", R"({"Layer": "Barrier", "BoxCollider": {}})"}});
    assets.Mount("map", {{"map_meadow.object", "{}"}, {"map_desert.object", "{}"}});
}

}  // namespace

void BattleTest::Load(const std::vector<TowerPlan>& towers, std::string_view more) {
    // Tower 1 takes the first corner, tower 2 the second and so on, which gives the square drawn
    // in the header. A fifth tower would have no place.
    constexpr Vec2i kCorners[] = {{2, 12}, {2, 2}, {12, 2}, {12, 12}};
    Json level{{"Floor", std::vector(15, std::string(15, '.'))}, {"Sides", Json::object()}};
    for (std::size_t index = 0; index < towers.size(); ++index) {
        const TowerPlan& tower = towers[index];
        level["Towers"][std::to_string(index + 1)] = {{"Side", ToJson(tower.Side)}, {"Count", tower.Count},
                                                      {"Max", tower.Max},           {"Troop", ToJson(tower.Troop)},
                                                      {"Gain", ToJson(tower.Gain)}, {"At", ToJson(kCorners[index])}};
        // Neutral towers and the player's need no entry; the computer sides start without a mind.
        if (tower.Side > GroupType::One) level["Sides"][std::string(EnumName(tower.Side))] = {{"AILevel", 0}};
    }
    // Merged last so that the caller wins. Objects are merged key by key, so an AILevel for Two
    // leaves the other sides as they are, while an array such as the obstacles replaces the whole
    // value.
    level.merge_patch(ParseJson(more));
    Content.SetLayout(Pellory::kFirstLevelId, level.dump());
    _byways.clear();
    Guide.Over.Clear();
    Start();
    Wire();
    Host.Step();
}

void BattleTest::Wire() {
    MountPlainField();
    // Lets templates name this component in their source.
    Shared<Assets>().AddComponentType<GPUAnimation>("GPUAnimation");
    Shared<Packages>().SetExtension<Com_BuildMeg>("ui://Battle/Com_BuildMeg");
    Port<Tutorial>::Bind(Guide);
    // One object stands in for three ports, so a test finds all that was asked of the game in one
    // place.
    Port<GameFlow>::Bind(Game);
    Port<ReturnQueue>::Bind(Game);
    Port<FlyingGold>::Bind(Game);
    Port<Publisher>::Bind<NoPublisher>();
    Port<BattleLens>::Bind<CameraController>();
    Port<TroopStrength>::Bind<BattleServices>();
    Port<Wardrobe>::Bind<SkinServices>();
    Port<SoldierOutfitter>::Bind<SkinServices>();

    GameObject& rig = GameObject::Create("Rig");
    rig.AddComponent<CameraController>(&GameObject::Create("Scenery"));
    rig.AddComponent<InputController>();
    rig.AddComponent<MainLoop>();
    Pellory::ResourcesService::Instance().LoadBundle(Pellory::AssetsBundles::Sound);
    UIServices::Instance().AddPackage(UiPackageEnum::Public);
    UIServices::AddPackage(UiPackageEnum::Battle);
    SkinServices::Instance().InitSkinData();
    Battle().ProLoadSkin(Level().GetCurLevelRoleGroup());
    PropServices::Instance().InitData();
}

void BattleTest::Play(const std::vector<TowerPlan>& towers, std::string_view more) {
    Load(towers, more);
    // Set directly, as SetCamera would start a move that has to be waited for.
    Rig().MyCameraType = CameraType::Battle;
    Level().DoStartLevel(false);
}

void BattleTest::Look(CameraType view) {
    // A failure here ends only this function; the test that called it goes on, already marked as
    // failed.
    ASSERT_TRUE(Rig().SetCamera(view));
    while (Rig().OnChange) Host.Step();
}

std::vector<int> BattleTest::Ids(const Towers& towers) {
    std::vector<int> ids;
    for (const auto& tower : towers) ids.push_back(tower->BuildId());
    return ids;
}

RoleAI& BattleTest::Send(int from, int to, double strength) {
    // The pair is ordered, so Send(1, 2) and Send(2, 1) use the same path and foes sent from both
    // ends meet on it. The first call decides which tower is its A.
    auto& path = _byways[std::minmax(from, to)];
    if (!path) path = std::make_shared<BattlePathData>(Tower(from), Tower(to));
    const RoleType troop = Tower(from).ShowRoleType;
    const RoleSkin outfit = Battle().GetRoleSkinMeg(Tower(from).MyGroupType(), troop);
    return RoleServices::Instance().ShowRole({*path, Tower(from), Tower(to)}, outfit, troop, strength);
}

void BattleTest::Arrive(int from, int to, double strength) {
    RoleAI& soldier = Send(from, to, strength);
    // The soldier never walks: the tower takes him in from where he set out, and he is removed
    // when it reports that he is done.
    if (Tower(to).OnJoinRole(soldier)) soldier.OnDie(false);
}

std::vector<RoleAI*> BattleTest::Soldiers() {
    std::vector<RoleAI*> alive;
    // AllRole also holds the fallen and those parked in the pool, which are marked as dead and
    // left out here.
    for (const auto& [id, soldier] : RoleServices::Instance().AllRole) {
        if (!soldier->Die) alive.push_back(soldier.Get());
    }
    return alive;
}

/// No window class is registered here, so each request leaves a warning that names it.
int BattleTest::TimesOpened(std::string_view windowClass) const {
    const auto namesIt = [&](const std::string& line) { return line.find(windowClass) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Host.Logged(LogLevel::Warning), namesIt));
}
