#pragma once

#include "engine/widgets/ProgressBar.h"
#include "ui/BaseUi.h"

/// Shows the logo and a bar that creeps after the loading routine. Opened with the action that starts that routine.
class UILoadingController : public BaseClass::BaseUi {
public:
    static constexpr int kFull = 100;

    void SetValues(const BaseClass::WindowValues& values) override;
    void OpenPanel() override;
    void ClosePanel() override;

    /// The value that the bar runs toward; it never runs backward.
    void SetLoadingResult(int number) { _curNumber = number; }
    /// Closes the window and answers true once the bar is full.
    bool WaitComplete();

    bool IsWait = false;

protected:
    void GetAllComponent() override;
    void OnUpdate() override;

private:
    void RefreshImagePos();

    engine::Ref<engine::ProgressBar> Pro_Loading;
    engine::Action _openAction;
    int _curNumber = 0;
    float alpha = 0;  ///< Where the marker stands while the bar is empty.
};
