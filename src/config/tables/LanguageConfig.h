/*
 * Declares the row type for the game's translated texts, with one string column for each language.
 */
#pragma once

#include <string>

#include "config/tables/ConfigService.h"

namespace Pellory {

/// One text in every language.
struct LanguageConfig : Row<LanguageConfig> {
    std::string ChineseSimplified;
    std::string ChineseTraditional;
    std::string English;
    std::string Korean;
    std::string German;
    std::string Japanese;
    std::string Italian;
    std::string Spanish;
    std::string French;
    std::string Portuguese;
    std::string Dutch;
};
// Sheets are read and written through this list, so a field missing from it gets no column, and
// its order is the order of the cells.
BOOST_DESCRIBE_STRUCT(LanguageConfig, (),
                      (ChineseSimplified, ChineseTraditional, English, Korean, German, Japanese, Italian, Spanish,
                       French, Portuguese, Dutch))

using LanguageConfigCategory = Category<LanguageConfig>;

}  // namespace Pellory
