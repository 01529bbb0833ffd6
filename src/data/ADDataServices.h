#pragma once

#include "framework/Singleton.h"

/// The daily allowance of super rewards, and the chance of being offered one.
class ADDataServices : public Singleton<ADDataServices> {
public:
    struct Allowance {
        int Residue;
        int Max;
    };

    ADDataServices();

    bool CanShowSuperReward() const;
    /// Draws for one, while any is left.
    bool TryOpenSuperReward() const;
    Allowance GetResidueSuperReward() const;
    void ResetSuperReward();
    void AddSuperReward(int value);

private:
    const int maxSuperReward;
    const int openRate;
};
