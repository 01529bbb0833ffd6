#pragma once

#include "ui/BaseUi.h"
#include "ui/IBackMain.h"

/// This week of the sign-in calendar. A tap on today hands its reward to the reward popup, which signs the day.
class UISignInController : public BaseClass::BaseUi, public IBackMain {
public:
    void OpenPanel() override;
    void DoGuide(GuideType guideType, int step) override;
    void RefreshSingnInData() { RefreshSignInUI(); }

protected:
    void GetAllComponent() override;
    void AddGuide() override;
    void AddEvent() override;
    void OnHide() override;

private:
    static constexpr int _lastDay = 7;

    /// Days count from 1.
    engine::Container& DayButton(int day) const;
    void RefreshSignInUI();
    void RefreshUIState();
    void Claim(int day);
};
