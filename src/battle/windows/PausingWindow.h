#pragma once

#include "ui/BaseUi.h"

/// A window behind which the battle stands still: while it is open it holds a pause token named after its class.
class PausingWindow : public BaseClass::BaseUi {
public:
    void OpenPanel() override;
};
