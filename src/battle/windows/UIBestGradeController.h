#pragma once

#include "battle/windows/PausingWindow.h"

/// The advice for the level being played: which troop to rely on, and at what level. It leads back to the pause menu.
class UIBestGradeController : public PausingWindow {
public:
    void ClosePanel() override;
    void SetText() override;
    void RefeshData() {}

protected:
    void AddEvent() override { OnClick("Btn_Confirm", &UIBestGradeController::ClosePanel); }
};
