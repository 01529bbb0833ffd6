#pragma once

#include "engine/core/Event.h"

/// The main window, whose controls make room for other windows. Found as the open `Panel_Main`, not bound.
class SlidingScreen {
public:
    virtual ~SlidingScreen() = default;

    /// False when the request is ignored. `onComplete` runs only at the end of a slide-in that plays.
    virtual bool PlayTransition(bool isShow, engine::Action onComplete) = 0;
};
