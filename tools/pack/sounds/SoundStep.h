#pragma once

#include "pack/Packer.h"

namespace pack {

/// Synthesises every recipe of "sounds" into a WAV clip of the archive "sound", and leaves a copy to listen to in the
/// build folder.
Step SoundStep();

}  // namespace pack
