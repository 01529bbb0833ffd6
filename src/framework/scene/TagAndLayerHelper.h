#pragma once

#include "engine/scene/GameObject.h"

namespace Pellory {

/// The tags and physics layers of the battle's objects.
class TagAndLayerHelper {
public:
    static constexpr const char* AttackTag = "Attack";
    static constexpr const char* DefenceTag = "Defence";
    static constexpr const char* NormalTag = "Normal";

    static constexpr int RoleLayer = 8;
    static constexpr int BuildLayer = 9;
    static constexpr int BarrierLayer = 12;
    static constexpr int GridPlaneLayer = 13;

    static constexpr engine::LayerMask OpenLayer(int layer) { return engine::MaskOf(layer); }
    static constexpr engine::LayerMask CloseLayer(int /*layer*/) { return 0; }

    /// Puts the object and its active descendants on a layer.
    static void SetGObjLayer(engine::GameObject& target, int layer) {
        target.SetLayer(layer);
        for (const auto& child : target.Children()) {
            if (child->IsActiveSelf()) SetGObjLayer(*child, layer);
        }
    }
};

}  // namespace Pellory
