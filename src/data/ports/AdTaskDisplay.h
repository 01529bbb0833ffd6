#pragma once

/// Where the advert ladder is shown.
class AdTaskDisplay {
public:
    virtual ~AdTaskDisplay() = default;

    /// Does nothing while the main screen is closed.
    virtual void RefreshAdTask() = 0;
};
