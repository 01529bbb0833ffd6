#pragma once

#include "pack/Packer.h"

namespace pack {

/// Puts each "shaders/*.shader" into the archive "shaders", with the files that it includes written out.
Step ShaderStep();

/// Packs what is written by hand for the scene: "templates/<archive>/", "effects/" (the archive "uieffect") and
/// "sprites/" (the built-in resources under "Sprite/"). SVG pictures become PNG textures.
Step TemplateStep();

}  // namespace pack
