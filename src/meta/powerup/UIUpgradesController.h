#pragma once

#include "ui/BaseUi.h"

/// Offers, for an advert, to turn the upgrade that was just bought into several levels.
class UIUpgradesController : public BaseClass::BaseUi {
public:
    void OpenPanel() override;
    void SetText() override;

protected:
    void AddEvent() override;

private:
    void RefreshUI();
    void CheckHaveAD();
    void OnClickBtn_AdGetReward();
    void Grant();
};
