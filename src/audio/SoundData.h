#pragma once

#include "engine/core/Event.h"

namespace Pellory {
struct SoundConfig;
}

/// One play of a sound: its row, and what to do when it counts as finished.
struct SoundData {
    const Pellory::SoundConfig* Config = nullptr;
    engine::Action Complete;

    void SetData(const Pellory::SoundConfig& config, engine::Action action) { *this = {&config, std::move(action)}; }
    void ResetData() { *this = {}; }
};
