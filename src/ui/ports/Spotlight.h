#pragma once

#include "config/GameEnums.h"
#include "engine/widgets/Widget.h"

/// The tutorial's overlay. Found as the open `Panel_Guide`, not bound.
class Spotlight {
public:
    virtual ~Spotlight() = default;

    /// Frames a control for so many seconds.
    virtual void ShowMask(engine::Widget& target, float seconds, MaskType maskType, engine::Action complete) = 0;
};
