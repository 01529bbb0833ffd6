#pragma once

#include "meta/powerup/SoldierCom.h"
#include "ui/IBackMain.h"

/// Where gold buys troop levels. It may be opened with a `RoleType`, whose card a finger then points at.
class UIPowerUpController : public BaseClass::BaseUi, public IBackMain {
public:
    void SetValues(const BaseClass::WindowValues& values) override;
    void OpenPanel() override;
    void ClosePanel() override;
    void DoGuide(GuideType guideType, int step) override;

    /// Every card, and which of them is recommended.
    void RefreshData();

protected:
    void GetAllComponent() override;
    void AddGuide() override;
    void AddEvent() override;
    void OnUpdate() override;
    void OnHide() override;

private:
    void RefreshHint();
    void PowerUp(const SoldierCom& card);

    std::vector<SoldierCom> soldierComs;  ///< By `RoleType`.
    RoleType _upGradeRole = RoleType::N;
    int _goldShown = 0;  ///< What the player had when the cards were last filled.
};
