#pragma once

#include "ui/BaseUi.h"

/// Asks for consent at the first start. Accepting is the only way out, and loading waits for it.
class UIPrivacyController : public BaseClass::BaseUi {
public:
    void SetText() override;

protected:
    void GetAllComponent() override;
    void AddEvent() override;

private:
    void Accept();
};
