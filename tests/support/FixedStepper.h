#pragma once

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"

/// Calls a function in every fixed step, as the game's controller does for its timers.
class FixedStepper : public engine::Component {
public:
    static void Install(engine::Action step) {
        engine::GameObject::Create("FixedStepper").AddComponent<FixedStepper>()._step = std::move(step);
    }

    void FixedUpdate() override { _step(); }

private:
    engine::Action _step;
};
