#pragma once

#include <string>

#include "engine/core/Host.h"
#include "framework/text/StringHelper.h"

namespace Pellory {

/// The texts of the table `LanguageConfig` in the player's language: the stored choice, else the device's language
/// when it is offered, else English.
class LanguageHelper {
public:
    static engine::SystemLanguage SystemLanguage();
    static void SetSystemLanguage(engine::SystemLanguage language);
    /// The offered language after the present one.
    static engine::SystemLanguage GetNextLanguage();
    static bool IsHaveLanguage(engine::SystemLanguage language);

    /// "", with an error, for an id that has no row.
    static std::string GetLanguage(int id) { return GetLanguage(id, SystemLanguage()); }
    static std::string GetLanguage(int id, engine::SystemLanguage chooseLanguage);
};

/// The text of that id, with its placeholders filled.
template <class... Args>
std::string Localised(int id, const Args&... args) {
    return StringHelper::Fmt(LanguageHelper::GetLanguage(id), args...);
}

}  // namespace Pellory
