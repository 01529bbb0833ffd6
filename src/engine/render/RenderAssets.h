#pragma once

namespace engine {

class Assets;

/// Registers the renderer's components, and its loaders for ".shader", ".material", ".png" and ".sprite".
void AddRenderAssets(Assets& assets);

}  // namespace engine
