/*
 * Frees the shared life flag and throws when a dead reference is followed.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace engine {

void Lifetime::Free(State* state) {
    delete state;
}

void ThrowDeadRef() {
    throw std::logic_error("Followed a reference to an object that was destroyed or never set");
}

}  // namespace engine
