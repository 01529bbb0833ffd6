#pragma once

#include <vector>

#include "config/levels/LevelConfig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace pack {

/// The solids of a layout as a battle sets them up: towers, obstacles and the walls over holes. They stand switched off
/// in the running application's scene, so that nothing else there sees them or is seen.
class CoverModel {
public:
    static constexpr float kTowerWidth = 2;

    explicit CoverModel(const LevelConfig& layout);
    ~CoverModel() { _root.DestroyImmediate(); }
    CoverModel(const CoverModel&) = delete;

    /// Whether a ray from one tower meets the other before anything else. Towers go by their position in the layout.
    bool IsClear(std::size_t from, std::size_t to) const;
    /// Whether an obstacle reaches into a tower.
    bool IsObstructed(std::size_t tower) const;

private:
    engine::GameObject& Place(engine::Vec3 position);
    void AddBox(engine::GameObject& object, engine::Vec3 size, float centreHeight);
    void AddObstacle(const BarrierData& obstacle);

    engine::GameObject& _root;
    std::vector<engine::Ref<engine::Collider>> _solids;  ///< The towers first.
};

}  // namespace pack
