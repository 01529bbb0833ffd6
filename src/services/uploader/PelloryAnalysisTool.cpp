/*
 * Keeps the install, login and play-time counters on the device and has PelloryAnalysis report
 * each login and each full minute played. Init updates the counters before it sends the login,
 * then starts the one-second clock.
 */
#include "services/uploader/PelloryAnalysisTool.h"

#include "engine/crypto/Crypto.h"
#include "framework/time/TimeHelper.h"
#include "framework/timers/TimerService.h"
#include "services/uploader/PelloryAnalysis.h"

namespace Pellory {

void PelloryAnalysisTool::Init() {
    const int today = TimeHelper::ClintNow();
    LoginTimeCount.SetValue(LoginTimeCount.Value() + 1);
    if (InstallTime.Value() == 0) InstallTime.SetValue(today);
    // A second login on the same day leaves this count alone, because LastLoginDay already equals
    // today.
    if (LastLoginDay.Value() < today) LoginDayCount.SetValue(LoginDayCount.Value() + 1);
    LastLoginDay.SetValue(today);
    PelloryAnalysis::Instance().SendLogin();
    TimerService::Instance().Increase(0, 1, [this] {
        CountSecond();
        return false;
    });
}

void PelloryAnalysisTool::CountSecond() {
    constexpr int kMinute = 60;
    if (++_totalPlayedTimesTemp < kMinute) return;
    _totalPlayedTimesTemp = 0;
    TotalPlayedTime.SetValue(TotalPlayedTime.Value() + kMinute);
    PelloryAnalysis::Instance().SendGameTime();
}

int PelloryAnalysisTool::GetInstallTime() const {
    // Year, month and day digits are subtracted as one number: from 31 January to 1 February gives
    // 201 - 131 = 70.
    return TimeHelper::ClintNow() - InstallTime.Value();
}

std::string PelloryAnalysisTool::GetMD5(const std::string& text) {
    return engine::ToHex(engine::Md5(text));
}

void PelloryAnalysisTool::AddCusHis(const std::string& id) {
    ++PelloryCustomEventHis.Value()[id];
    PelloryCustomEventHis.Save();
}

}  // namespace Pellory
