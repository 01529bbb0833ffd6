#pragma once

#include "ui/BaseUi.h"

/// The short way to ask for a rating: rate, report a problem, or later.
class UIRateUsController : public BaseClass::BaseUi {
public:
    void SetText() override;

protected:
    void AddEvent() override;
};
