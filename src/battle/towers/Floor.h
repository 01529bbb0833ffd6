#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

/// One piece of a tower: its base, a storey or its roof. Nothing set here reaches the pieces that share its material.
class Floor : public engine::Component {
public:
    void SetColor(engine::Color light, engine::Color dark);
    /// Switches the ice look; `SetIce` says how thick it is.
    void ShowIceEffect(bool isOpen);
    void SetIce(float value);
    /// Draws the piece as usual or darkened, whatever the field around it does.
    void SetGlobal_Color(bool normal);

    /// "ColorChangePart" may name the children to colour; without it they are all the piece's mesh renderers.
    void Read(const engine::Json& values, engine::Archive& archive) override;
    void Awake() override;

    std::vector<engine::Ref<engine::MeshRenderer>> ColorChangePart;  ///< The first one carries the ice.

private:
    std::vector<std::string> _partNames;
};
