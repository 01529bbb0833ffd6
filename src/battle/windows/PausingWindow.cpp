#include "battle/windows/PausingWindow.h"

#include <algorithm>
#include <vector>

#include "battle/state/BattleServices.h"
#include "ui/helpers/GlyphCodeHelper.h"

namespace {

/// Such windows may stand one over another; the labels come back when the last of them closes. One that went without
/// closing, or is hidden, counts no more.
std::vector<engine::Ref<PausingWindow>>& OpenWindows() {
    static std::vector<engine::Ref<PausingWindow>> windows;
    std::erase_if(windows, [](const auto& window) { return !window || !window->IsShowing(); });
    return windows;
}

}  // namespace

void PausingWindow::OpenPanel() {
    // They leave in the frame that the window comes in, whose card is faint then, and return as it fades out.
    constexpr float kReturnSeconds = 0.3f;
    const std::string token = GlyphCodeHelper::GetClassName(std::string(engine::EnumName(UiEnum)));
    BattleServices::Instance().GamePause(true, token);
    if (OpenWindows().empty()) BattleServices::Instance().FadeLabels(0, 0);
    OpenWindows().emplace_back(*this);
    OnClose([this, token] {
        BattleServices::Instance().GamePause(false, token);
        std::erase(OpenWindows(), engine::Ref<PausingWindow>(*this));
        if (OpenWindows().empty()) BattleServices::Instance().FadeLabels(1, kReturnSeconds);
    });
    BaseUi::OpenPanel();
}
