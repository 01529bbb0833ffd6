#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneInstance.h"

namespace PelloryAd {

/// The waterfall's ticker: it runs its actions ten times a second, and keeps the background loading going.
class AdGameObject : public engine::SceneInstance<AdGameObject> {
public:
    using Step = engine::Handler<>;

    static constexpr int kStepsPerSecond = 10;

    /// Both take effect at the next step.
    void AddAction(Step action);
    void RemoveAction(Step action);
    void CheckAdClose() {}

    void Start() override;
    void Update() override;

private:
    void RunStep();

    engine::Event<> Actions;
    std::vector<Step> RemoveActions;
    std::vector<Step> AddActions;
    double _nextStepTime = 0;
};

}  // namespace PelloryAd
