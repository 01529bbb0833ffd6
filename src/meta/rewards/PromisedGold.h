#pragma once

#include "framework/Singleton.h"

/// Gold that the player has earned, and gets half a second later, as its coins take off.
class PromisedGold : public Singleton<PromisedGold> {
public:
    void Promise(int amount);
    /// Pays at once whatever still waits, so that a save holds it.
    void Pay();

private:
    int _owed = 0;
};
