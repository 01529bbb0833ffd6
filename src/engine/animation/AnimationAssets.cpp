/*
 * Registers how models and animator controllers are read from an archive, and the component that
 * plays them.
 */
#include "engine/animation/AnimationAssets.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Gltf.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"

namespace engine {

void AddAnimationAssets(Assets& assets) {
    assets.AddLoader(".glb", [](Archive& archive, const std::string& file) { return ReadGlb(archive.Read(file)); });
    assets.AddLoader(".controller", [](Archive& archive, const std::string& file) {
        auto controller = std::make_shared<AnimatorController>();
        ReadJson(ParseJson(archive.Read(file)), *controller, UnknownMembers::Refuse);
        // An Animator starts in state 0 and looks it up with at(), so an empty list is refused at
        // loading.
        if (controller->States.empty()) Fail("it has no states");
        return controller;
    });
    assets.AddComponentType<Animator>("Animator");
}

}  // namespace engine
