#pragma once

#include "battle/props/PropItemBase.h"

class PlayerAI;

/// `Freeze`: one computer side, drawn by lot, neither thinks nor produces.
class PropItem_0 : public PropItemBase {
public:
    void OnStart() override;
    void Updata() override;
    void Refresh() override;

private:
    void Effect(bool isOn) override;
    void Thaw();

    engine::Ref<PlayerAI> playerAI;
    bool send = false;  ///< The ice has begun to melt.
};
