#pragma once

/// Who frames a battle to suit the shape of the screen.
class BattleLens {
public:
    virtual ~BattleLens() = default;

    virtual void SetCurCameraFieldView(float degrees) = 0;
};
