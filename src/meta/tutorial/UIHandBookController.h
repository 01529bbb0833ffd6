#pragma once

#include "battle/windows/PausingWindow.h"
#include "meta/tutorial/HandBookPage.h"

/// The rules of a battle, a page at a time, with the battle paused and its towers' labels away. It is opened with a
/// page number and whether a tutorial is asking: then it shows that page alone; otherwise its button turns the pages to
/// the end.
class UIHandBookController : public PausingWindow {
public:
    void SetValues(const BaseClass::WindowValues& values) override;
    void OpenPanel() override;
    void SetText() override;

protected:
    void AddEvent() override;
    void OnUpdate() override;
    void OnHide() override;

private:
    HandBookPage Page() const;
    void ShowPage();
    void SetGTextField();
    void OnOk();

    bool HasHand() const { return Page() == HandBookPage::Links || Page() == HandBookPage::Cuts; }
    engine::Vec2 Dot(int end) const;
    void RestartHand();

    int openIndex = 0;
    bool isGuidance = false;
    std::size_t useDataIndex = 0;  ///< The place of the shown page in the order of reading.
};
