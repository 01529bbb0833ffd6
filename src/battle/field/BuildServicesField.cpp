/*
 * Lays and clears the floor of a level and swaps the scenery round it. `InitPool` keeps one
 * template and a stock of tiles per kind, and `GetBridFromPool` lends tiles out and records them
 * by kind. `CreateMapPlane` places a tile per cell under the grid root, then draws one combined
 * mesh just above them. `PushAllBrid` undoes this: it returns the recorded tiles and destroys the
 * mesh.
 */
#include "battle/field/MapPlaneMeg.h"
#include "battle/state/BattleServices.h"
#include "battle/state/Pooled.h"
#include "battle/towers/BuildServices.h"
#include "config/levels/MapPlaneData.h"
#include "config/tables/ConfigService.h"
#include "config/tables/SkinConfig.h"
#include "data/PlayerDataServices.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/scene/Define.h"

using namespace engine;
using namespace Pellory;
using Helper::ObjectPoolHelper;

namespace {

/// A kind's name is that of its template and of its pool.
std::string PoolOf(GridPlaneType type) {
    return std::string(EnumName(type));
}

/// Every kind but the plain tile, of which a floor is mostly made.
std::vector<GridPlaneType> RarerKinds() {
    std::vector<GridPlaneType> kinds = EnumValues<GridPlaneType>();
    std::erase(kinds, GridPlaneType::Fill);
    return kinds;
}

}  // namespace

void BuildServices::Test() {
    constexpr int kPlainTiles = 180, kRarerTiles = 15;
    InitPool(GridPlaneType::Fill, kPlainTiles);
    for (const GridPlaneType kind : RarerKinds()) InitPool(kind, kRarerTiles);
}

// Spreads the stocking over time. With seven rarer kinds it fills three, rests 0.1 seconds, fills
// three more, rests, and fills the last.
Routine BuildServices::ProLoadPlanePool() {
    constexpr int kPlainTiles = 200, kRarerTiles = 20, kKindsAtOnce = 3;
    constexpr float kRest = 0.1f;
    const std::vector<GridPlaneType> kinds = RarerKinds();
    InitPool(GridPlaneType::Fill, kPlainTiles);
    // One tile of each kind comes first, so that every pool exists even if the loop below stops
    // early.
    for (const GridPlaneType kind : kinds) InitPool(kind, 1);
    co_await WaitForFixedUpdate();
    // Checked before each kind, so the stocking ends soon after the main scene is left.
    for (std::size_t done = 0; done < kinds.size() && BattleServices::Instance().IsInScene(GameType::Main);) {
        InitPool(kinds[done], kRarerTiles);
        if (++done % kKindsAtOnce == 0) co_await WaitForSeconds(kRest);
    }
}

/// The template itself is never lent out, so that no tile is copied from one that a battle has changed.
void BuildServices::InitPool(GridPlaneType type, int count) {
    ObjectPoolHelper& pools = ObjectPoolHelper::Instance();
    const std::string name = PoolOf(type);
    if (!pools.HasPool(name)) {
        GameObject& original = MakeUnpooled(name, AssetsBundles::Plane);
        original.SetParent(&Shared<Scene>().Templates());
        pools.AddPool(original, name);
    }
    // Tiles are all taken before any goes back. Were each returned at once, the next `Pop` could
    // hand out the same one and the stock would not grow. A count of 0 skips both loops and just
    // makes sure that the pool exists.
    std::vector<Ref<GameObject>> ready;
    while (std::ssize(ready) < count) ready.emplace_back(pools.Pop(name));
    for (const auto& tile : ready) pools.Push(name, tile);
}

void BuildServices::InitData() {
    CombineFloor = Shared<Assets>().Resources().Find<Material>("Material/combineFloor");
    LoadMap(PlayerDataServices::Instance().GetUseSkin(SkinType::Map));
}

// Scenery is loaded once per skin and then kept. After skin 1 and then skin 2, both are in
// `MapOBJ` and only 2 is active.
void BuildServices::LoadMap(int id) {
    if (!MapOBJ.contains(id)) {
        GameObject& scenery = TakePooled(Tables().At<SkinConfig>(id).ModelID, AssetsBundles::Map);
        scenery.SetParent(&Define::Maps(), false);
        scenery.SetLocalPosition(Vec3(0));
        MapOBJ[id] = scenery;
    }
    for (const auto& [skin, scenery] : MapOBJ) scenery->SetActive(skin == id);
}

void BuildServices::MapMoveUp(bool isUp) {
    // `Dressing` reads its height to tell the main view from a battle, so any raised position must
    // stay above 0.
    Define::Maps().SetPosition(isUp ? kUp : Vec3(0));
}

// `MyType` is indexed by x and then y, and must cover the whole of `MapSize`, or `at` throws. The
// grid's y becomes z in the scene.
void BuildServices::CreateMapPlane(const MapPlaneData& data) {
    for (int x = 0; x < data.MapSize.x; ++x) {
        for (int y = 0; y < data.MapSize.y; ++y) CreateMapPlaneGrid(data.MyStyle, data.MyType.at(x).at(y), {x, y});
    }
    // The tiles have local positions under this root, so one move shifts the whole grid.
    MapGrids().SetPosition(data.MapPos + data.MapPosAmend);
    CreatePlane(data.VertexData, data.UVData, data.VertexIndex, data.UVScale);
}

/// A tile is a unit cube whose top is the ground.
GameObject& BuildServices::CreateMapPlaneGrid(GridPlaneStyleType style, GridPlaneType kind, Vec2i posIndex) {
    GameObject& tile = GetMapGridPlanePre(style, kind);
    if (MapPlaneData::IsNone(kind)) {
        // A pooled tile may still carry the component from an earlier use.
        auto& hole = tile.GetOrAddComponent<MapPlaneMeg>();
        hole.NowPlaneType = kind;
        // Must come before `ChangeBoxCollider`, which uses the collider found here.
        hole.InitData(posIndex.x, posIndex.y);
        hole.ChangeBoxCollider(true);
    }
    tile.SetParent(&MapGrids(), false);
    // Half a unit down brings the top face level with the root: cell (3, 2) is centred at (3,
    // -0.5, 2).
    tile.SetLocalPosition({posIndex.x, -0.5f, posIndex.y});
    return tile;
}

void BuildServices::CreatePlane(const std::vector<Vec3>& vertexs, const std::vector<Vec2>& uvs,
                                const std::vector<int>& indexs, Vec2 scale) {
    // A small lift keeps the mesh from flickering against the tile tops, which would otherwise lie
    // in the same plane.
    constexpr float kAboveTiles = 0.01f;
    std::vector<Vertex> vertices;
    for (std::size_t index = 0; index < vertexs.size(); ++index) {
        // There must be at least as many UVs as vertices, or `at` throws.
        vertices.push_back({.Position = vertexs[index], .Uv = uvs.at(index)});
    }
    _combinePlane = GameObject::Create("CombinePlane");
    _combinePlane->SetPosition(kUp * kAboveTiles);
    // Without the material the plane stays an empty object, with nothing to draw.
    if (!CombineFloor) return;

    auto& renderer = _combinePlane->AddComponent<MeshRenderer>();
    renderer.Mesh =
        std::make_shared<Mesh>(std::move(vertices), std::vector<std::uint32_t>(indexs.begin(), indexs.end()));
    renderer.Mesh->Name = "GridMesh";
    renderer.CastsShadows = false;
    renderer.SetSharedMaterial(CombineFloor);
    renderer.OwnMaterial().SetTextureScale("_MainTex", scale / 2.0f);
}

GameObject& BuildServices::GetBridFromPool(GridPlaneType type) {
    // A count of 0 adds no stock but creates the pool if this kind was never loaded.
    InitPool(type, 0);
    GameObject& tile = *ObjectPoolHelper::Instance().Pop(PoolOf(type));
    _curUsingObj[type].emplace_back(tile);
    return tile;
}

void BuildServices::PushAllBrid() {
    // The record is emptied as it is read, so a second call returns no tile twice.
    for (const auto& [kind, tiles] : std::exchange(_curUsingObj, {})) {
        for (const auto& tile : tiles) ObjectPoolHelper::Instance().Push(PoolOf(kind), tile);
    }
    if (_combinePlane) _combinePlane->DestroyImmediate();
}

GameObject& BuildServices::MapGrids() {
    return Define::SceneRoot("MapGrids");
}

// Casts a ray from the camera along its view and offsets the floor point it meets by `target`: a
// hit at (0, 0, 5) with target (1, 0, 0) gives (1, 0, 5). On a miss the target is ignored and the
// result is the origin.
Vec3 BuildServices::ChangePlanePos(Vec3 target) {
    constexpr float kReach = 1000;
    const GameObject& eye = Camera::Main()->Owner();
    const auto hit = Raycast({eye.Position(), eye.Forward()}, kReach, MaskOf(NameToLayer("Floor")));
    return hit ? hit->Point + target : Vec3(0);
}
