#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "pack/models/Faces.h"
#include "pack/models/WordReader.h"

namespace pack {

class Rig;

/// The options that say where the faces of a statement go, and how often.
class Placement {
public:
    /// Reads the next option if it is "at", "turn" or "scale".
    bool AcceptMove(WordReader& words);
    /// Reads the next option if it is one that makes copies, such as "mirror" or "row".
    bool AcceptRepeat(WordReader& words);

    /// Scales, turns and moves the faces, then repeats them in the order that the options were written.
    /// Mirrored copies hang on the opposite bones of `rig`, which may be null.
    Faces Apply(Faces faces, const Rig* rig) const;

    engine::Vec3 Position{0};
    engine::Vec3 Angles{0};
    engine::Vec3 Scale{1};

private:
    /// The matrices of the copies, given where the original stands.
    using Repeat = std::function<std::vector<engine::Mat4>(engine::Vec3 position)>;

    std::vector<Repeat> _repeats;
};

}  // namespace pack
