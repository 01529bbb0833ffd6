#pragma once

#include "ui/BaseUi.h"

/// Blocks the screen while an advert or a payment is under way.
class UILoadingMaskController : public BaseClass::BaseUi {
protected:
    void OnHide() override;
};
