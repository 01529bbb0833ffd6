#pragma once

#include "ui/BaseUi.h"

/// A hand that points at one control until its opener closes it. It is opened with an `engine::Widget*`.
class UIFingerController : public BaseClass::BaseUi {
public:
    void SetValues(const BaseClass::WindowValues& values) override;
    void OpenPanel() override;

protected:
    void GetAllComponent() override;
    void OnUpdate() override { Point(); }

private:
    void Point();

    engine::Ref<engine::Container> Com_Finger;
    engine::Ref<engine::Widget> _targetObj;
};
