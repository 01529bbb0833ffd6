/*
 * Builds a level's layout from its JSON source, checking the content on the way. BuildLayout first
 * merges the marks drawn on the floor into the listed towers and obstacles, then places both, and
 * only then works out the links, since these depend on everything that stands in the way. The
 * checks on reach and on scripted moves read those links, and the camera is fitted last. Each
 * mistake ends the build through Fail, with a message that starts at the member concerned.
 */
#include "pack/levels/LevelSource.h"

#include <set>

#include "engine/core/Json.h"
#include "pack/levels/CameraFit.h"
#include "pack/levels/CoverModel.h"
#include "pack/levels/FloorPlan.h"

using namespace engine;

namespace pack {
namespace {

// Stands for a missing position. Cells drawn on the floor count from 0, so no mark can yield it.
constexpr Vec2 kNowhere{-1};

struct TowerSource {
    GroupType Side = GroupType::Zero;
    int Count = 5;
    int Max = 50;
    RoleType Troop = RoleType::Infantry;
    TowerGainType Gain = TowerGainType::Normal;
    Vec2 At = kNowhere;
};
// A new member must be added to this list as well, or reflection over the struct will not show it.
// The same goes for the lists below.
BOOST_DESCRIBE_STRUCT(TowerSource, (), (Side, Count, Max, Troop, Gain, At))

struct ObstacleSource {
    BarrierType Shape = BarrierType::Box;
    Vec2 At = kNowhere;
    // Width and depth on the ground; AddObstacles puts Height between them to form the scale.
    Vec2 Size{1};
    float Height = 1;
    float Turn = 0;
};
BOOST_DESCRIBE_STRUCT(ObstacleSource, (), (Shape, At, Size, Height, Turn))

struct MoveSource {
    int From = 0;
    int To = 0;
    float Wait = 2;
};
BOOST_DESCRIBE_STRUCT(MoveSource, (), (From, To, Wait))

struct SideSource {
    static constexpr int kOwnAi = -1;

    // With kOwnAi the side plays by its own Ai below; otherwise this is an index into the tuning's
    // PlayerAiDatas, which ReadLayout checks.
    int AILevel = kOwnAi;
    AIData Ai{.AttackWeight = 1, .SelfAddWeight = 1};
    std::vector<MoveSource> Moves;
};
BOOST_DESCRIBE_STRUCT(SideSource, (), (AILevel, Ai, Moves))

struct LevelSource {
    std::vector<std::string> Floor;
    OrderedMap<int, TowerSource> Towers;
    std::vector<ObstacleSource> Obstacles;
    OrderedMap<GroupType, SideSource> Sides;
};
BOOST_DESCRIBE_STRUCT(LevelSource, (), (Floor, Towers, Obstacles, Sides))

/// Moves what the floor's characters place into the lists of towers and obstacles.
void ReadFloorMarks(LevelSource& level) {
    // A mark's place in this string, plus one, is the tower's id: '1' is 1, 'A' is 10 and 'Z' is
    // 35. A tower with a higher id needs an At in the source. The capital 'O' is tower 24, while
    // the small 'o' is a round obstacle.
    constexpr std::string_view kTowerMarks = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (level.Floor.empty()) Fail("Floor: a level needs one");
    for (std::size_t row = 0; row < level.Floor.size(); ++row) {
        const std::string& marks = level.Floor[row];
        if (marks.size() != level.Floor[0].size()) Fail("Floor: {}: the rows must be equally long", marks);
        for (std::size_t column = 0; column < marks.size(); ++column) {
            const char mark = marks[column];
            const Vec2 cell(column, row);
            if (mark == '#' || mark == 'o') {
                // The other members keep their defaults, so a drawn obstacle is one tile wide and
                // deep, 1 high and not turned.
                level.Obstacles.push_back({mark == '#' ? BarrierType::Box : BarrierType::Circle, cell});
            } else if (const std::size_t index = kTowerMarks.find(mark); index != std::string_view::npos) {
                TowerSource* tower = level.Towers.Find(static_cast<int>(index) + 1);
                if (!tower) Fail("Floor: {}: Towers does not list {}", marks, index + 1);
                // The old position comes back as the new one goes in, so this catches a second
                // mark and also a mark for a tower that already has an At.
                if (std::exchange(tower->At, cell) != kNowhere)
                    Fail("Floor: {}: tower {} stands twice", marks, index + 1);
            } else if (mark != '.' && mark != FloorPlan::kWater) {
                Fail("Floor: {}: '{}' means nothing", marks, mark);
            }
        }
    }
}

void AddTowers(LevelConfig& layout, const LevelSource& level, const FloorPlan& floor) {
    // A line cannot be cut near either of its ends.
    constexpr float kLeastDistance = 5;
    for (const auto& [id, tower] : level.Towers) {
        if (tower.At == kNowhere) Fail("Towers: {}: it is neither on the floor nor has it an At", id);
        if (tower.Count < 0 || tower.Count > tower.Max) Fail("Towers: {}: its Count must be from 0 to its Max", id);
        if (tower.Troop == RoleType::N) Fail("Towers: {}: it needs a Troop", id);
        const Vec3 position = floor.PositionOf(tower.At);
        // A tower is 2 wide, so one in the middle of a tile reaches into all eight around it, and
        // all nine must be land.
        if (!floor.IsLandAround(position, CoverModel::kTowerWidth)) Fail("Towers: {}: it stands over water", id);
        // Only the towers placed so far are compared, which covers each pair once. A distance of
        // exactly 5 passes.
        for (const BuildStartData& other : layout.BuildStartDatas) {
            if (glm::distance(position, other.Pos) >= kLeastDistance) continue;
            Fail("Towers: {}: it is nearer than {} to tower {}", id, kLeastDistance, other.BuildId);
        }
        layout.BuildStartDatas.push_back({tower.Side, tower.Count, tower.Troop, tower.Gain, tower.Max, position, id});
        // Stays one above the highest id: towers 1, 2 and 7 give 8.
        layout.BuildIdCount = std::max(layout.BuildIdCount, id + 1);
    }
}

void AddObstacles(LevelConfig& layout, const LevelSource& level, const FloorPlan& floor) {
    for (const ObstacleSource& obstacle : level.Obstacles) {
        if (obstacle.At == kNowhere) Fail("Obstacles: each needs an At");
        layout.BarrierDatas.push_back({.Id = static_cast<int>(layout.BarrierDatas.size()) + 1,
                                       .Type = obstacle.Shape,
                                       .Position = floor.PositionOf(obstacle.At),
                                       .Rotation = kUp * obstacle.Turn,
                                       .Scale = {obstacle.Size.x, obstacle.Height, obstacle.Size.y}});
    }
}

void LinkTowers(LevelConfig& layout) {
    // The model takes in the towers and obstacles as they are now, so both must already be in the
    // layout. Its tower indices match those of `towers`, whose order must not change here.
    const CoverModel cover(layout);
    std::vector<BuildStartData>& towers = layout.BuildStartDatas;
    for (std::size_t from = 0; from < towers.size(); ++from) {
        // Any solid would count, but AddTowers has already refused water underneath and towers
        // nearer than 5, which leaves the obstacles.
        if (cover.IsObstructed(from)) Fail("Towers: {}: an obstacle reaches into it", towers[from].BuildId);
        for (std::size_t to = 0; to < towers.size(); ++to) {
            if (to != from && cover.IsClear(from, to)) towers[from].CanLinkBuildId.push_back(towers[to].BuildId);
        }
    }
}

/// A level is won only when every tower is the player's, so he must have a way to each.
void CheckReach(const std::vector<BuildStartData>& towers) {
    std::set<int> reached;
    for (const BuildStartData& tower : towers) {
        if (tower.GroupType == GroupType::One) reached.insert(tower.BuildId);
    }
    if (reached.empty() || reached.size() == towers.size()) Fail("Towers: the player must hold some, but not all");
    // Each round follows the links of all towers reached so far. A path has fewer links than there
    // are towers, so this many rounds suffice whatever the order: with towers listed 1 to 4, the
    // player on 4 and links 4 to 3 to 2 to 1, it takes three.
    for (std::size_t hop = 0; hop < towers.size(); ++hop) {
        for (const BuildStartData& tower : towers) {
            if (reached.contains(tower.BuildId))
                reached.insert(tower.CanLinkBuildId.begin(), tower.CanLinkBuildId.end());
        }
    }
    for (const BuildStartData& tower : towers) {
        if (!reached.contains(tower.BuildId)) Fail("Towers: {}: the player cannot reach it", tower.BuildId);
    }
}

void AddSides(LevelConfig& layout, const LevelSource& level) {
    const std::vector<BuildStartData>& towers = layout.BuildStartDatas;
    for (const BuildStartData& tower : towers) {
        // Neutral towers and the player's need no entry in Sides. The loop below checks the other
        // way round, that each entry has a tower.
        if (tower.GroupType <= GroupType::One || level.Sides.contains(tower.GroupType)) continue;
        Fail("Towers: {}: Sides does not list {}", tower.BuildId, tower.GroupType);
    }
    for (const auto& [group, side] : level.Sides) {
        if (group <= GroupType::One || std::ranges::count(towers, group, &BuildStartData::GroupType) == 0) {
            Fail("Sides: {}: this is no computer side with a tower", group);
        }
        const AiDataType type = side.AILevel == SideSource::kOwnAi ? AiDataType::Custom : AiDataType::Inside;
        // The level is stored as 0 for a side with its own Ai, where -1 would be no index; the
        // type tells the two cases apart.
        PlayerAIData& player =
            layout.PlayerAis.emplace_back(PlayerAIData{type, group, std::max(side.AILevel, 0), side.Ai});
        for (const MoveSource& move : side.Moves) {
            const auto from = std::ranges::find(towers, move.From, &BuildStartData::BuildId);
            // The links must be worked out by now. A move from a tower to itself fails too, as
            // LinkTowers never links a tower to itself.
            if (from == towers.end() || std::ranges::count(from->CanLinkBuildId, move.To) == 0) {
                Fail("Sides: {}: Moves: tower {} cannot link to tower {}", group, move.From, move.To);
            }
            player.MustDoActs.push_back({move.From, move.To, move.Wait});
        }
    }
}

}  // namespace

LevelConfig BuildLayout(int id, const Json& source, Vec2 fieldOfView) {
    auto level = FromJson<LevelSource>(source, UnknownMembers::Refuse);
    // Must come before the FloorPlan, which takes its width from the first row and indexes the
    // others by it.
    ReadFloorMarks(level);
    const FloorPlan floor(level.Floor);

    LevelConfig layout{.LevelId = id, .MyMapPlaneData = floor.Build()};
    AddTowers(layout, level, floor);
    AddObstacles(layout, level, floor);
    LinkTowers(layout);
    CheckReach(layout.BuildStartDatas);
    AddSides(layout, level);

    const std::optional<CameraSaveData> camera = FitCamera(layout, fieldOfView);
    if (!camera) Fail("Floor: it is too large for the camera");
    layout.CameraSaveData = *camera;
    return layout;
}

}  // namespace pack
