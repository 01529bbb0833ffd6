/*
 * Polls the gold on each update and rewrites the title only when the amount has changed.
 */
#include "ui/components/Com_Purse.h"

#include "data/PlayerDataServices.h"
#include "framework/text/StringHelper.h"

void Com_Purse::OnUpdate() {
    const int gold = PlayerDataServices::Instance().Gold.Value();
    // `_shownGold` starts at -1, so a balance of 0 is written too.
    if (std::exchange(_shownGold, gold) != gold) SetTitle(Pellory::StringHelper::SetNumToKMB(gold));
}
