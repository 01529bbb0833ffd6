/*
 * Builds the level title and fills in the troop tip, so that different windows word them alike.
 */
#include "battle/windows/BattleCaptions.h"

#include "battle/levels/LevelServices.h"
#include "engine/widgets/Widgets.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

std::string BattleCaptions::LevelTitle() {
    constexpr int kLevelText = 100020;
    return fmt::format("{0} {1}", Localised(kLevelText), LevelServices::Instance().CurInfoConfig->LevelIndex);
}

void BattleCaptions::ShowTroopTip(Container& window, const LevelInfoConfig& level, const Portraits& portraits) {
    constexpr int kTipTexts[] = {100058, 100060, 100059};
    const int troop = level.LostTips.at(0);
    // The troop number indexes both texts and portraits: 2 gives text 100059, while -1 or 3 is out
    // of range and empties both widgets.
    const bool isTroop = troop >= 0 && troop < std::ssize(kTipTexts);
    window.Get<Loader>("Loader_Role").SetUrl(isTroop ? portraits[troop] : "");
    window.Get<Label>("Text_Tip").SetText(isTroop ? Localised(kTipTexts[troop]) : "");
}
