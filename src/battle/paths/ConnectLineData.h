#pragma once

#include "engine/scene/GameObject.h"

namespace engine {
class BoxCollider;
class LineRenderer;
}  // namespace engine
class BuildAI;

/// One line on the ground, in its sender's colour, with a texture that flows the way the soldiers walk.
class ConnectLineData {
public:
    static constexpr float RunSpeed = 50;
    /// Lines lie just above the floor.
    static constexpr float kHeight = 0.1f;

    /// A new, parked line.
    ConnectLineData();

    /// Draws from the tower to `endPos`. Only a line with a collider can be cut.
    void SetData(BuildAI& buildAi, engine::Vec3 endPos, int id, bool conllider);
    /// Only draws, for no path.
    void SetData(BuildAI& buildAi, engine::Vec3 endPos);
    /// Changes what is drawn, but not what a swipe hits.
    void SetLineRenderSize(engine::Vec3 start, engine::Vec3 end, bool rescale);
    /// Parks the line out of sight and reach.
    void Slice();

    /// Ice stops the flow.
    void UseIce(bool use);
    /// Makes the flow faster by that fraction.
    void ChangeSpeed(float addValue);

    engine::Ref<engine::GameObject> GObj;
    engine::Ref<engine::LineRenderer> LineRenderer;
    engine::Ref<engine::BoxCollider> BoxCollider;
    int ConnectId = 0;  ///< Its path.
    engine::Ref<BuildAI> SourceAi;
    engine::Vec3 EndPos{};
    float addRate = 1;
    bool isIce = false;
    engine::Vec4 AnimaParam{RunSpeed, 0, 2, 0.85f};

private:
    void ShowFlow();
};
