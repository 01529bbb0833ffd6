#pragma once

#include <map>

#include "battle/ports/ReturnQueue.h"
#include "framework/Singleton.h"
#include "ui/ports/ReturnQueuePass.h"

/// Shows what waits on the bare main screen one thing at a time. A pass offers the turn to each action by rising
/// priority until one takes it; the window which that one opened asks for the next pass when it hides.
class BackMainServices : public Singleton<BackMainServices>, public ReturnQueue, public ReturnQueuePass {
public:
    void AddDo(BackMainPriorityType pt, BackMainDel doAction, bool autoNext, int useState, bool doState,
               bool inGuidEnd) override;
    /// The armed flag stays.
    void RemoveDo(BackMainPriorityType pt);
    /// Does nothing for a priority that was never registered.
    void ChangeDoState(BackMainPriorityType pt, bool armed) override;
    bool GetDoState(BackMainPriorityType pt) override;
    /// One pass, provided that only the main screen is open.
    void OnBackMain() override;

private:
    struct BackMainMeg {
        /// Whether the pass ends here.
        bool TryDoAction();

        BackMainPriorityType MyPriority;
        int UseState;  ///< Turns left, or `kUnlimitedUses`.
        bool AutoNext;
        BackMainDel DoAction;
        bool InGuildEnd;  ///< Waits while a tutorial runs.
    };

    std::map<BackMainPriorityType, std::shared_ptr<BackMainMeg>> allData;
    std::map<BackMainPriorityType, bool> allDoState;
};
