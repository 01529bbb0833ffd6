/*
 * Prepares the player's data at start and holds the small settings. InitData fills the caches that
 * are not saved as such: the troop levels, the advert task count and the sign-in week. VersionData
 * brings saved data into line with the current game and must come after it. Settings that act at
 * once are both stored and applied.
 */
#include "config/Amounts.h"
#include "config/tables/ADTaskConfig.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tuning/GameConfig.h"
#include "data/PlayerDataServices.h"
#include "data/ports/Wardrobe.h"
#include "framework/Port.h"
#include "framework/text/StringHelper.h"
#include "framework/time/TimeHelper.h"

using namespace engine;
using namespace Pellory;

PlayerDataServices::PlayerDataServices()
    : CurrentFrame(PlayerDataKey::CurrentFrame, GameConfig::Instance().Frame),
      LastLoadDataGameVersion(PlayerDataKey::LastLoadDataGameVersion, App().Version()),
      NowLevelId(PlayerDataKey::NowLevelId, kFirstLevelId),
      MaxLevelId(PlayerDataKey::MaxLevelId, kFirstLevelId) {}

// Answers true once: the first call clears the flag and starts the period that CheckNewPlayer
// tests.
bool PlayerDataServices::IsNewPlayer() {
    if (_isNewPlayer.Value() != 1) return false;
    _isNewPlayer.SetValue(0);
    SetNewPlayerTime();
    return true;
}

void PlayerDataServices::SetNewPlayerTime() {
    _newPlayerTime.SetValue(SaturatedSum(TimeHelper::ClientNowSeconds(), TimeHelper::OneDayMax));
}

bool PlayerDataServices::CheckNewPlayer() const {
    return TimeHelper::ClientNowSeconds() < _newPlayerTime.Value();
}

bool PlayerDataServices::CheckVersion(const std::string& oldVersion, const std::string& newVersion) {
    const std::vector<int> older = StringHelper::ToIntArr(oldVersion, '.');
    const std::vector<int> newer = StringHelper::ToIntArr(newVersion, '.');
    // Parts compare as numbers from the left, so 1.9.0 is older than 1.10.0. Versions with
    // different numbers of parts, such as 1.2 and 1.2.1, do not count as older.
    return older.size() == newer.size() && older < newer;
}

void PlayerDataServices::InitData() {
    _hideKey = DataSaveHelper::GetInt(PlayerDataKey::IntHideKey, 0);
    _adTaskMaxCount = static_cast<int>(Tables().GetAll<ADTaskConfig>().size());
    InitRoleHideData();
    RefreshAdTaskConfig();
    GetCurWeekSignInConfigs();
}

void PlayerDataServices::VersionData() {
    if (ShowADState.Value().size() < PackCount) ShowADState.SetValue(ShowADState.DefaultValue);
    for (RoleType troop : {RoleType::Cavalry, RoleType::Infantry, RoleType::Pikeman}) {
        // GetRoleLevel reads the cache that InitData fills; before that it would answer 1, and the
        // achievement would be set to 1.
        SetAchievementLevel(troop, GetRoleLevel(troop));
    }
}

void PlayerDataServices::ChangeShake() {
    IsShake.SetValue(!IsShake.Value());
}

void PlayerDataServices::ChangeShadow() {
    OpenShadow.SetValue(!OpenShadow.Value());
    Port<Wardrobe>::Get().SetOpenShadow(OpenShadow.Value());
}

void PlayerDataServices::ChangeFrame(int frame) {
    CurrentFrame.SetValue(frame);
    App().Screen.TargetFrameRate = frame;
}

bool PlayerDataServices::SetMaxLevelId(int id) {
    // The highest level only rises: with 5 stored, 5 or less changes nothing and 6 is stored.
    if (MaxLevelId.Value() >= id) return false;
    MaxLevelId.SetValue(id);
    return true;
}
