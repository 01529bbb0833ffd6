#pragma once

#include "ui/BaseUi.h"

/// A window that, once hidden, lets the return queue show whatever waits next on the main screen.
class IBackMain {
public:
    virtual void OnBackMain() { BaseClass::BaseUi::IsOnlyMain(true); }

protected:
    ~IBackMain() = default;
};
