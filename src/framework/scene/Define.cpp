/*
 * Files scene objects under named roots held in one shared table, and sorts devices into tiers.
 * Each root getter in the class goes through SceneRoot, which creates the object on a miss;
 * LastingRoot then marks it to outlive scene loads, again at each call.
 */
#include "framework/scene/Define.h"

#include <map>

#include "engine/core/Application.h"

namespace Pellory {

using namespace engine;

namespace {

struct Roots : std::map<std::string, Ref<GameObject>> {};

}  // namespace

GameObject& Define::SceneRoot(const std::string& name) {
    // A reference into the table, so the assignment below fills the entry itself, also when it
    // replaces a destroyed object.
    Ref<GameObject>& root = Shared<Roots>()[name];
    if (!root) root = GameObject::Create(name);
    return *root;
}

GameObject& Define::LastingRoot(const std::string& name) {
    GameObject& root = SceneRoot(name);
    root.DontDestroyOnLoad();
    return root;
}

int Define::performance() {
    const DeviceInfo& device = App().Host.Device();
    if (!IsAndroid) return device.MemoryMegabytes < 3000 ? 2 : 3;
    if (device.ProcessorMegahertz > 2500 && device.MemoryMegabytes > 4000) return 3;
    // Exactly 4000 MB passes here but not above: 2600 MHz with 4000 MB is tier 2.
    if (device.ProcessorMegahertz > 2200 && device.MemoryMegabytes >= 4000) return 2;
    return 1;
}

void Define::SetQualityLevel(int level) {
    App().Screen.QualityLevel = level;
}

}  // namespace Pellory
