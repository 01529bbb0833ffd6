#pragma once

#include "pack/Packer.h"

namespace pack {

/// content/levels: builds each layout, checks it against the level rows that play it, and puts all into "config".
void PackLevels(Job& job);

}  // namespace pack
