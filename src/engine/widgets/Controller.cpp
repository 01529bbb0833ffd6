/*
 * Stores a page within range, then raises `Changed` only if it differs from the old one.
 */
#include "engine/widgets/Controller.h"

#include "engine/core/Log.h"

namespace engine {

void Controller::SetPage(int page) {
    if (page < kNoPage || page >= PageCount) Fail("The controller \"{}\" has no page {}", Name, page);
    if (std::exchange(_page, page) != page) Changed(page);
}

}  // namespace engine
