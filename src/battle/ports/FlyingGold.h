#pragma once

/// Who shows a gain of gold.
class FlyingGold {
public:
    virtual ~FlyingGold() = default;

    /// Flies coins to the main screen's counter, now or on the way back there.
    virtual void TryFlyGold() = 0;
};
