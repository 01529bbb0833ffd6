#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace Pellory {

/// The build's flags, the device's tier, and the roots under which the game files its scene objects.
class Define {
public:
    static constexpr bool IsEditorMode = false;
    static constexpr bool IsAndroid = true;
    static constexpr bool IsIOS = false;
    static constexpr bool IsDevelopmentBuild = false;
    static constexpr bool IsUsingIDFA = false;

    static engine::GameObject& Root() { return LastingRoot("[Root]"); }
    static engine::GameObject& Role() { return LastingRoot("[Role]"); }
    static engine::GameObject& SkinEntity() { return LastingRoot("[SkinEntity]"); }
    static engine::GameObject& Sound() { return LastingRoot("[Sound]"); }
    static engine::GameObject& Effect() { return LastingRoot("[Effect]"); }
    static engine::GameObject& UIRecycle() { return LastingRoot("[UIRecycle]"); }
    static engine::GameObject& Maps() { return LastingRoot("[Maps]"); }
    static engine::GameObject& Line() { return LastingRoot("[Line]"); }
    static engine::GameObject& Tower() { return SceneRoot("[Tower]"); }
    static engine::GameObject& Barrier() { return SceneRoot("[Barrier]"); }

    /// The root of that name, made on first use and again when it has been destroyed.
    static engine::GameObject& SceneRoot(const std::string& name);
    /// The same, kept across scene loads.
    static engine::GameObject& LastingRoot(const std::string& name);

    /// The device's tier, from 1 (weak) to 3.
    static int performance();
    static void SetQualityLevel(int level);
};

}  // namespace Pellory
