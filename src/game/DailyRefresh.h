#pragma once

/// Gives the player, once for each game day, what a new day brings.
class DailyRefresh {
public:
    /// Does nothing until the network time is known, and nothing on a day that has had its refresh.
    static void UpdateDay();

private:
    static void RefreshDayData();
};
