#pragma once

#include <string_view>

namespace Pellory {

/// Orders texts by their code units, whatever the language.
struct StringSensitiveCompartor {
    static int Compare(std::string_view x, std::string_view y) { return x.compare(y); }
};

}  // namespace Pellory
