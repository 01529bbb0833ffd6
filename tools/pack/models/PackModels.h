#pragma once

namespace pack {

class Job;

/// Makes templates, meshes, controllers and baked textures of content/models, and leaves a copy of each mesh in the
/// build folder's "models" for any glTF viewer.
void PackModels(Job& job);

}  // namespace pack
