/*
 * Remembers the player's language in local data and reads texts from the matching column of
 * `LanguageConfig`. Reads go through one shared `StoredLanguage`, whose default depends on the
 * device. A change belongs in `SetSystemLanguage`, which tells the fonts as well as the store. The
 * list `_useLanguage` decides both which device languages are accepted and the order in which
 * `GetNextLanguage` steps.
 */
#include "ui/text/LanguageHelper.h"

#include <algorithm>
#include <array>

#include "config/tables/ConfigService.h"
#include "config/tables/LanguageConfig.h"
#include "data/PlayerDataKey.h"
#include "data/store/LocalData.h"
#include "engine/core/Application.h"
#include "engine/widgets/text/Fonts.h"

namespace Pellory {
namespace {

using Language = engine::SystemLanguage;

constexpr std::array _useLanguage{Language::English,
                                  Language::ChineseTraditional,
                                  Language::ChineseSimplified,
                                  Language::Korean,
                                  Language::German,
                                  Language::Japanese,
                                  Language::French};

struct StoredLanguage : LocalDataInt {
    StoredLanguage() : LocalDataInt(PlayerDataKey::SystemLanguage, static_cast<int>(Default())) {}

    static Language Default() {
        const Language device = engine::App().Host.Device().Language;
        // Italian has a column but is not in `_useLanguage`, so a device set to Italian starts in
        // English.
        return LanguageHelper::IsHaveLanguage(device) ? device : Language::English;
    }
};

const std::string& ColumnOf(const LanguageConfig& row, Language language) {
    switch (language) {
        case Language::Chinese:
        case Language::ChineseSimplified: return row.ChineseSimplified;
        case Language::ChineseTraditional: return row.ChineseTraditional;
        case Language::Korean: return row.Korean;
        case Language::German: return row.German;
        case Language::Japanese: return row.Japanese;
        case Language::Italian: return row.Italian;
        case Language::Spanish: return row.Spanish;
        case Language::French: return row.French;
        default: return row.English;
    }
}

}  // namespace

Language LanguageHelper::SystemLanguage() {
    return static_cast<Language>(engine::Shared<StoredLanguage>().Value());
}

void LanguageHelper::SetSystemLanguage(Language language) {
    engine::Shared<StoredLanguage>().SetValue(static_cast<int>(language));
    engine::Shared<engine::Fonts>().SetLanguage(language);
}

Language LanguageHelper::GetNextLanguage() {
    const auto present = std::ranges::find(_useLanguage, SystemLanguage());
    // From English the distance to the end is 7, so the next entry is taken. At French it is 1,
    // and for a stored language outside the list it is 0; both wrap round to English.
    return _useLanguage.end() - present > 1 ? *std::next(present) : _useLanguage.front();
}

bool LanguageHelper::IsHaveLanguage(Language language) {
    return std::ranges::count(_useLanguage, language) > 0;
}

std::string LanguageHelper::GetLanguage(int id, Language chooseLanguage) {
    if (const auto* row = Tables().Get<LanguageConfig>(id)) return ColumnOf(*row, chooseLanguage);
    engine::LogError("LanguageConfig未找到Id : {0}", id);
    return "";
}

}  // namespace Pellory
