#pragma once

#include "pack/Packer.h"

namespace pack {

/// Synthesises every recipe of "sounds" into a WAV clip of the archive "sound", and leaves a copy to listen to in the
/// build folder. Refuses a row of `SoundConfig` whose clip is not among them.
Step SoundStep();

}  // namespace pack
