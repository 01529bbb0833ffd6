#pragma once

#include "engine/widgets/Container.h"

/// Shows the player's gold on a screen that covers the main screen's counter.
class Com_Purse : public engine::Container {
public:
    static constexpr const char* kAddress = "ui://Main/Com_Purse";

protected:
    void OnUpdate() override;

private:
    int _shownGold = -1;
};
