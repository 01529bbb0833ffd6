/*
 * Fills in the level's advice and, when closed during a battle, hands the player back to the pause
 * menu.
 */
#include "battle/windows/UIBestGradeController.h"

#include "battle/levels/LevelServices.h"
#include "battle/windows/BattleCaptions.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace Pellory;

void UIBestGradeController::SetText() {
    constexpr int kBestGradeText = 100086;
    const LevelInfoConfig& level = *LevelServices::Instance().CurInfoConfig;
    Write("Text_Title", BattleCaptions::LevelTitle());
    // Needs at least two entries in LostTips; the second is the one shown.
    Write("Text_BestGrade", Localised(kBestGradeText, level.LostTips.at(1)));
    BattleCaptions::ShowTroopTip(Content(), level,
                                 {"ui://Public/bubingtu2", "ui://Public/qibingtu2", "ui://Public/maobingtu2"});
}

void UIBestGradeController::ClosePanel() {
    UIServices& ui = UIServices::Instance();
    // Opened before this window closes, so that the battle's labels do not start to return between
    // the two.
    if (IsOpen() && ui.IsWindowOpen(UiEnum::Panel_Battle)) ui.Open(UiEnum::Panel_Pause);
    PausingWindow::ClosePanel();
}
