/*
 * Turns an archive's name into its file name: UiEffect becomes "uieffect".
 */
#include "framework/resources/AssetsBundles.h"

#include "framework/text/Parse.h"

namespace Pellory {

std::string BundleName::File() const {
    return ToLower(Text);
}

}  // namespace Pellory
