#pragma once

#include "battle/windows/PausingWindow.h"
#include "ui/components/PlayerSwitches.h"

/// The pause menu: the player's switches, help and advice, and the ways out of a battle that book nothing.
class UIPauseController : public PausingWindow {
public:
    void OpenPanel() override;
    void ClosePanel() override;
    void SetText() override;

protected:
    void GetAllComponent() override;
    void AddEvent() override;

private:
    void Restart();
    void Leave();
    void OpenBestGrade();

    PlayerSwitches _switches;
};
