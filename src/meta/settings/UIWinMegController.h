#pragma once

#include <string>

#include "ui/BaseUi.h"

/// The message box: one text and an OK button. Opened with the text.
class UIWinMegController : public BaseClass::BaseUi {
public:
    void SetValues(const BaseClass::WindowValues& values) override;
    void SetText() override { SetText(showStr); }
    void SetText(const std::string& text) { Write("TextContent", text); }

protected:
    void AddEvent() override;

private:
    std::string showStr;
};
