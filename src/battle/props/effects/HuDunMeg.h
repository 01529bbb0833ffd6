#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace engine {
class Renderer;
}
class BuildAI;

/// The shield round one tower. It rises, keeps to the tower's height, and sinks again.
class HuDunMeg : public engine::Tracked {
public:
    HuDunMeg(BuildAI& tower, const std::string& effectName);

    void Appear();
    void Vanish();
    /// Once a frame.
    void Update();
    void Recycle();

    const engine::Ref<BuildAI> buildAI;

private:
    void SyncHeight();

    engine::Ref<engine::GameObject> effectOBJ;
    engine::Ref<engine::Renderer> _renderer;
    engine::Vec2 value{-1, 1};  ///< How far it has risen, from -1 to 1, and where it is going.
};
