#pragma once

namespace engine {

class Assets;

/// Adds the loaders of ".glb" and ".controller" files and the component "Animator".
void AddAnimationAssets(Assets& assets);

}  // namespace engine
