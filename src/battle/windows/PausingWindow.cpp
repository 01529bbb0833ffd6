#include "battle/windows/PausingWindow.h"

#include "battle/state/BattleServices.h"
#include "ui/helpers/GlyphCodeHelper.h"

void PausingWindow::OpenPanel() {
    const std::string token = GlyphCodeHelper::GetClassName(std::string(engine::EnumName(UiEnum)));
    BattleServices::Instance().GamePause(true, token);
    OnClose([token] { BattleServices::Instance().GamePause(false, token); });
    BaseUi::OpenPanel();
}
