#pragma once

namespace Pellory {
struct PropConfig;
}

/// So many of one item, owned or about to be granted. Gold is an item too.
struct PropItemMeg {
    const Pellory::PropConfig* PropData = nullptr;
    int Number = 0;
};
