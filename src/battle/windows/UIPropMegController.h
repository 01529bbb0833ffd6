#pragma once

#include "battle/windows/PausingWindow.h"

namespace Pellory {
struct PropConfig;
}

/// Shows one prop, just won or picked from the HUD, and lets the player use it.
class UIPropMegController : public PausingWindow {
public:
    void SetValues(const BaseClass::WindowValues& values) override;
    void OpenPanel() override;
    void SetText() override;
    void DoGuide(GuideType guideType, int step) override;

protected:
    void AddGuide() override;
    void AddEvent() override;

private:
    void Use();

    const Pellory::PropConfig* nowConfig = nullptr;
    PropMegState state = PropMegState::Use;
};
