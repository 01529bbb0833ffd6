#pragma once

#include "battle/props/PropItemBase.h"
#include "battle/props/PropServices.h"

/// `Award`: multiplies the gold of this battle, however long it takes.
class PropItem_2 : public PropItemBase {
public:
    bool IsOver() const override { return false; }

private:
    void Effect(bool isOn) override { PropServices::Instance().PropGoldRate = isOn ? static_cast<int>(Strength()) : 1; }
};
