#pragma once

#include "ui/BaseUi.h"

/// The feedback form. It thanks the player, and what was typed goes nowhere.
class UICrashController : public BaseClass::BaseUi {
public:
    void SetText() override;
    void SetPromptText() {}

protected:
    void AddEvent() override;

private:
    void Confirm();
};
