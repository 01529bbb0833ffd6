#pragma once

#include "engine/scene/Component.h"

/// Keeps its object facing the way the main camera does.
class Billboard : public engine::Component {
public:
    void Update() override;
};
