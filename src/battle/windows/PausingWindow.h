#pragma once

#include "ui/BaseUi.h"

/// A window behind which the battle stands still: while it is open it holds a pause token named after its class, and
/// the towers' labels fade out, so that their bright counts do not read through its card, its rays or its dim.
class PausingWindow : public BaseClass::BaseUi {
public:
    void OpenPanel() override;
};
