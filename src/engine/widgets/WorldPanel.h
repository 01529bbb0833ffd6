#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/widgets/Container.h"

namespace engine {

struct View;

/// Shows a component at its scene object, facing the main camera, over the world and under the stages. The
/// component's pivot stands on the object. It leans with the world under "_VertexPosOffset" while `Leans`, and takes no
/// touches. In a template: `"WorldPanel": {"Address": "ui://Battle/Com_BuildMeg", "UnitSize": 0.025, "Leans": true}`.
class WorldPanel final : public Component {
public:
    WorldPanel() = default;
    WorldPanel(const WorldPanel& other)
        : Component(other), Address(other.Address), UnitSize(other.UnitSize), Leans(other.Leans) {}

    /// Built on first use.
    Container& Content();

    void Read(const Json& values, Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string Address;
    float UnitSize = 0.025f;  ///< Of one unit of the layout, in the world.
    bool Leans = true;        ///< Else it stands where an upright view shows its object.
    std::size_t RunningIndex = 0;

private:
    friend class WidgetSystem;

    void Paint(Canvas& canvas, const View& view);

    Ref<Container> _content;
};

}  // namespace engine
