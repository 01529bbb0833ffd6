#pragma once

#include "pack/Packer.h"

namespace pack {

/// Puts the icons that are drawn from the models into their UI packages.
Step IconStep();

/// Makes an archive of each folder of "ui", after building every component as the game would.
Step UiStep();

}  // namespace pack
