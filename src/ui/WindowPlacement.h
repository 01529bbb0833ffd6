#pragma once

#include "ui/UiEnums.h"

/// Where a window's layout lives and how the game opens it.
struct WindowPlacement {
    UiLayer Layer;
    UiPackageEnum Package;
    bool IsModal;
    BaseClass::WindowAnimationType Animation;

    /// Throws for an id that has no window.
    static const WindowPlacement& Of(UiEnum window);
};
