#pragma once

#include "ui/BaseUi.h"

/// Sums up the levels that the owned skins add to each troop.
class UISkinAddController : public BaseClass::BaseUi {
public:
    void SetText() override;

protected:
    void AddEvent() override;
};
