#pragma once

#include <string>

#include "pack/models/WeldedMesh.h"

namespace pack {

class Rig;

/// The bytes of a binary glTF file with one mesh. With a rig it also has the skin and every clip.
std::string WriteGlb(const std::string& name, const WeldedMesh& mesh, const Rig* rig);

}  // namespace pack
