#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace pack {

class Job;

/// A picture for a UI package that is made from models.
struct ModelIcon {
    std::string Package;
    std::string Name;
    engine::Image Picture;  ///< With straight alpha.
};

/// Every icon that content/models defines, without its picture.
std::vector<ModelIcon> ListModelIcons(const Job& job);
/// Draws every icon that content/models defines, and leaves a copy of each in the build folder's "icons".
std::vector<ModelIcon> RenderModelIcons(const Job& job);

}  // namespace pack
