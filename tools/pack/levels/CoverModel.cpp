/*
 * Sets up colliders for a layout's towers, obstacles and holes, and casts rays among them to find
 * which towers can link. The constructor adds the towers first and in layout order, so a tower's
 * index in BuildStartDatas is also its index in _solids; both queries rely on that.
 */
#include "pack/levels/CoverModel.h"

using namespace engine;

namespace pack {

CoverModel::CoverModel(const LevelConfig& layout) : _root(GameObject::Create("CoverModel")) {
    _root.SetActive(false);
    for (const BuildStartData& tower : layout.BuildStartDatas)
        AddBox(Place(tower.Pos), {kTowerWidth, 1, kTowerWidth}, 0.5f);
    for (const BarrierData& obstacle : layout.BarrierDatas) AddObstacle(obstacle);

    const MapPlaneData& floor = layout.MyMapPlaneData;
    for (int x = 0; x < floor.MapSize.x; ++x) {
        for (int y = 0; y < floor.MapSize.y; ++y) {
            if (!MapPlaneData::IsNone(floor.MyType[x][y])) continue;
            // The box spans from 1 below the floor to 1 above it, so a ray at ground height meets
            // its side and not its rim.
            AddBox(Place(floor.MapPos + floor.MapPosAmend + Vec3(x, -0.5f, y)), {1, 2, 1}, 0.5f);
        }
    }
}

GameObject& CoverModel::Place(Vec3 position) {
    GameObject& object = GameObject::Create("Solid", &_root);
    object.SetLocalPosition(position);
    return object;
}

void CoverModel::AddBox(GameObject& object, Vec3 size, float centreHeight) {
    auto& box = object.AddComponent<BoxCollider>();
    box.Size = size;
    box.Center = kUp * centreHeight;
    _solids.emplace_back(&box);
}

void CoverModel::AddObstacle(const BarrierData& obstacle) {
    GameObject& object = Place(obstacle.Position);
    object.SetLocalEulerAngles(obstacle.Rotation);
    object.SetLocalScale(obstacle.Scale);
    // A unit box raised by half stands on the object's position, so the scale alone sizes it: a
    // Height of 3 reaches from 0 to 3.
    if (obstacle.Type == BarrierType::Box) return AddBox(object, Vec3(1), 0.5f);
    _solids.emplace_back(&object.AddComponent<CylinderCollider>())->Center = kUp * 0.5f;
}

bool CoverModel::IsClear(std::size_t from, std::size_t to) const {
    const Vec3 start = _solids[from]->Owner().Position(), end = _solids[to]->Owner().Position();
    const Ray ray{start, Normalized(end - start)};
    // Measured to the target's near face, so that solids behind it do not block. The starting
    // tower is not left out, which counts on a ray from inside a solid not hitting that solid.
    const std::optional<float> reach = _solids[to]->Intersect(ray, glm::distance(start, end));
    const auto blocks = [&](const Ref<Collider>& solid) {
        return solid != _solids[to] && solid->Intersect(ray, *reach);
    };
    return reach && std::ranges::none_of(_solids, blocks);
}

bool CoverModel::IsObstructed(std::size_t tower) const {
    // Rays across the tower's base, from rim to rim in both directions.
    constexpr float kReach = kTowerWidth / 2 - 0.01f;
    const Vec3 centre = _solids[tower]->Owner().Position();
    for (const Vec3 along : {kRight, kForward, -kRight, -kForward}) {
        for (const float offset : {-kReach, 0.0f, kReach}) {
            // Starts 0.99 from the centre and runs for 1.98, so it stays within the tower's own
            // box and stops short of a wall flush with the rim.
            const Ray ray{centre + glm::cross(along, kUp) * offset - along * kReach, along};
            const auto isHit = [&](const Ref<Collider>& solid) {
                return solid->Intersect(ray, 2 * kReach).has_value();
            };
            if (std::ranges::any_of(_solids, isHit)) return true;
        }
    }
    return false;
}

}  // namespace pack
