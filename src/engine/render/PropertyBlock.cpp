/*
 * Hands out the shared values that stand behind materials and passes.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/core/Application.h"

namespace engine {

GlobalProperties& ShaderGlobals() {
    return Shared<GlobalProperties>();
}

}  // namespace engine
