#pragma once

#include <string>

#include "config/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class GPUAnimation;
class NoGpuColor;

/// An outfit: the model for each slot.
using RoleSkin = engine::OrderedMap<SkinType, std::string>;

/// One part that a soldier wears, posed either from baked textures or by an animator.
struct RoleSkinEntity {
    bool IsGpu = false;
    engine::Ref<engine::GameObject> OBJ;
    engine::Ref<GPUAnimation> MyGpuAnimation;  ///< Set when `IsGpu`;
    engine::Ref<engine::Animator> MyAnimator;  ///< this and the next otherwise.
    engine::Ref<NoGpuColor> ColorRenderer;
};
