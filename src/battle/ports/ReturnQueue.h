#pragma once

#include <functional>

#include "config/GameEnums.h"

/// What waits for the player's return to the main screen.
class ReturnQueue {
public:
    /// Answers whether it acted.
    using BackMainDel = std::function<bool()>;
    static constexpr int kUnlimitedUses = -10;

    virtual ~ReturnQueue() = default;

    /// Registers an action for `useState` uses. `doState` arms it, `inGuidEnd` holds it back during tutorials, and with
    /// `autoNext` the queue goes straight on after it.
    virtual void AddDo(BackMainPriorityType priority, BackMainDel doAction, bool autoNext, int useState, bool doState,
                       bool inGuidEnd) = 0;
    virtual void ChangeDoState(BackMainPriorityType priority, bool armed) = 0;
    virtual bool GetDoState(BackMainPriorityType priority) = 0;
};
