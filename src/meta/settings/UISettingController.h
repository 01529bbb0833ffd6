#pragma once

#include "ui/BaseUi.h"
#include "ui/components/PlayerSwitches.h"

/// The player's switches, and the ways to the handbook, the rating dialog and the privacy page.
class UISettingController : public BaseClass::BaseUi {
public:
    void OpenPanel() override;
    void SetText() override;

protected:
    void GetAllComponent() override;
    void AddEvent() override;
    void OnHide() override;

private:
    void SetConnectState();
    void OpenHandBook();

    PlayerSwitches _switches;
};
