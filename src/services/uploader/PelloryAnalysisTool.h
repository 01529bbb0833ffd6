#pragma once

#include <string>

#include "data/PlayerDataKey.h"
#include "data/store/LocalData.h"
#include "framework/Singleton.h"

namespace Pellory {

/// The install, login and play-time counters that the uploader's events carry. Dates are yyyymmdd numbers.
class PelloryAnalysisTool : public Singleton<PelloryAnalysisTool> {
public:
    /// Counts and reports this login, and the minutes played from now on.
    void Init();
    /// Today's number less that of the install day, which is what the server expects; not a count of days.
    int GetInstallTime() const;
    static std::string GetMD5(const std::string& text);

    void AddCusHis(const std::string& id);
    bool IsTrack(const std::string& id) const { return PelloryCustomEventHis.Value().contains(id); }

    LocalDataInt InstallTime{PlayerDataKey::InstallTime};
    LocalDataInt LoginDayCount{PlayerDataKey::LoginDayCount};
    LocalDataInt LoginTimeCount{PlayerDataKey::LoginTimeCount};
    LocalDataInt LastLoginDay{PlayerDataKey::LastLoginDay};
    LocalDataDouble TotalPlayedTime{PlayerDataKey::TotalPlayedTime};  ///< Seconds, in whole minutes.
    LocalDataString TopupIds{PlayerDataKey::TopupIds};
    LocalDataDic<std::string, int> PelloryCustomEventHis{PlayerDataKey::PelloryCustomEventHis};

private:
    void CountSecond();

    int _totalPlayedTimesTemp = 0;
};

}  // namespace Pellory
