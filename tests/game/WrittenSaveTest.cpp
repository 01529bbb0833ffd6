/*
 * Loads a fixed save text and checks that the game still understands it, so that a change of keys
 * or formats that would cost players their progress fails here. The fixture writes the text to the
 * save file and starts the data on it. One test then reads the values through members and methods;
 * the other writes the members again, saves, and compares the keys in the new file with those in
 * the text.
 */
#include <set>

#include "data/store/DataSaveHelper.h"
#include "data/store/HideValue.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "fixtures/DataTest.h"
#include "framework/text/StringHelper.h"
#include "services/account/PurchasingServices.h"
#include "services/uploader/PelloryAnalysisTool.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;

namespace {

/// A save file as the game writes it, with a value other than the default under every key that it writes. It was made
/// by setting each value through its member and saving; `openssl enc -d -aes-128-ecb -a -A -K` with the test key shows
/// it. Players' files hold these keys, so this text never changes.
constexpr std::string_view kWrittenSave =
    "mI2bUQMHgew8eZXTDbWmJ1zzM49kn/F3D2qZLlPFYq95fVpXIT99lIQWD2QfQT9JSkQIISvWIe1/05BYxuxrAMxhEBpCWL/naKxPJpq2"
    "LENzqrrN6W5aRsnlb4dzxqdKnEC/0Hz5rh0/tjIX3K7zjOrKcyjWDxnRHzZhGP2Lwu7Lpa0NwuQG7HoQPd07llpNt8tVYgkcy2ufrDmv"
    "QozDjM3kfiRxR3v4mhHyM4K9uLjeoc0kbXyTg0/F2eQElz+G/bULXtSF3urWHzBYoovOfKkXY/QknYY7kBYaoMAfNUO84owup2o8qyOy"
    "a2NjGiur6sv+TjviqbklRELfJF47p1mD9834MQqnAielzP0MH7/OfNByyHVbaNlLhm3YACjz/LPPu1J631jcDMntcLi/2E4A9aUhx+Hi"
    "rWrpkH9XJR0vbb4XwBvS7iQKE37byKVPNlEn0nPtD9QPR+bHNwew26kXY/QknYY7kBYaoMAfNUOUtgaej/Ak5/EwMYcX4QobcigiHAhx"
    "4+zBHEKj2+k+H/JaxpM8LQ3U3vYvZPFILmjE3M1wp2NmTLABjIe+mkCv3m21zh/xy/fojEVSVLyybPFqXiUg408Ara0aMQzExbYGvK7r"
    "XCt6xTNDVtx0FVulMDhKKQKR7sKdCjNE/+cJe2qgf/xJYzaabHSYfwin27ROA59RvldnHG45Gjd3B+KvQWkf3UsLmsUFNMXuPlyMOzDW"
    "FEcW9FoLdnckWubfU6rxDasy++zIA0PCiWRlNHVTkmlX4cYphTCz3Big8Vn/mkpECCEr1iHtf9OQWMbsawDMYRAaQli/52isTyaatixD"
    "c6q6zeluWkbJ5W+Hc8anSnyDFYnV8cXaK7jhOLdzPEYX5Oec07KJHYKofmkE65ntFvI9ye59DBwgiu5YYknGE4RjY0RJiZmIQQ1g4uWg"
    "LZ8nHJPnyFLmI3C6QCcp6RrS4l8nG5x7qHnwNe55yJQE5HsOi+xzlJYT7X9BeC2aHTztYKOaVn6FevxDBmflyW2I9oJEX64MLNXaAJQM"
    "/znHDc5M5sZxO2giJ4JLiwdkfbbHhSiiNOpinDNnSd4CjbOzJbYX6E+Sn0Xc1hyQhgxm9ZEskAptL/LIf48yW7ZTHBdqT6UkEnitw+Ur"
    "qiPYliNAQMyL3pXnniYdObPv1/A56FMor/WVU5k8t6YYjD0l8xRwf6bWncMIYEoTzmv5214mYTIfCEB2+JRgUa/n5LBRYMlqLyX4N08B"
    "XjI9G2IyJupde2cqA1WFd2yf3wbr16f/FwkNbqyFF0bCfHmmjXeQHNRtPm/FD+oa8iFNxynJP7aW21uIaYz/HHD45hg6IjExUGbot9+x"
    "8lyMOqGlMnY8cJQnxj5VIkBBl07YBu2PrtOuO99728IvjyozAq3XunvbVgpAmm0bfj9X4En6SOEmotd2QxFErmQZq3Rby3nFatZcu9+d"
    "Mz2coN3NxHeaJjxmniTBK6AhK3vRvMj2h7bEfwbhEwnjOgHqVqak7xP4hWEDZD223Y45ljZP5pkf96OhhvyPyY+1yocE2nFOQojJj8df"
    "7+PPzM/k1kGGuKfRQM12RRGIvPGleQ75G48yZO8VXW2+YcveRtqjpDKTbYynYQZtlLwSEtg7zVsROyN+5DfIMwwz1cRkPR7KrrrzDIWy"
    "TGTwpYoEv10ofcH62IJLiUZJ1CyIARsBtSIAacqjL2M58uhVlK1O2AUiyTzMl0oEgTUaI2NUiEhDcwFwoTAGXUnGrD5wJtdsSGLPFTzu"
    "X7pR84ftKaKAB19HSSXqg0ATTHWj2N2LjnVghjKYZGA4rG94UVx/g9YWRNgFftKBaxYF2u9qMG9gLIXVxoktWvnrW584BTHoCOrk6151"
    "CHETNK62VLu6QxzTAt02XGpka9mNDspkHdVMX/BsYWjcneoYukdDRx9o4O5/i3Kpsihh9VpA4duGXP4baHDIAj5u/n3/6D3iWebaBJjj"
    "BoLfhKFpHvwmiyXIWFcSqrq52BhHK2d6xde02dqQygSzL5mTURCzRXBI1PFTy9fIyBIna/sCe1M2SXNOd+38T1gvlmRwWyq5dGxiswcg"
    "2RMPmVl6DD5oqNEzFe+k8nvvA8GKeCQFROxLiDfX1E8pWEcEYCW+Jd8GibmU3xqIJQxTJxfZcGjCTyxamKC0ZrrNExRget93e3zvqGZs"
    "iRTSmbuH59kYD/XOZH35DR/5RjVKi7MfsaQ=";

// Decodes a save and collects its top-level keys. Values and nested keys are left out, and the set
// drops the order, so two files with the same keys in another order compare as equal.
std::set<std::string> KeysOf(std::string_view file) {
    const Json save = ParseJson(Pellory::StringHelper::Uncode(file));
    std::set<std::string> keys;
    for (const auto& [key, value] : save.items()) keys.insert(key);
    return keys;
}

/// Writes a member as the game would after changing it.
template <class... Members>
void WriteAgain(Members&... members) {
    (members.SetValue(members.Value()), ...);
}

class WrittenSave : public DataTest {
protected:
    WrittenSave() {
        // The file has to be in place before Start(), which reads it. The fixture is built anew
        // for each test, so each begins from this text, whatever another has saved.
        ReplaceFile(DataSaveHelper::defaultFile(), std::string(kWrittenSave));
        Start();
    }
};

// A key renamed in the code would no longer find its value in the text, and its member would miss
// the value expected here. Some lines ask a method instead of Value(), which pins that lookup as
// well.
TEST_F(WrittenSave, EveryValueIsReadIntoItsMember) {
    PlayerDataServices& player = Player();
    const Pellory::PelloryAnalysisTool& uploader = Pellory::PelloryAnalysisTool::Instance();
    // Two different questions in spite of their names: the same save answers no to the first and
    // yes to the second, so one cannot stand in for the other.
    EXPECT_FALSE(player.IsNewPlayer());
    EXPECT_TRUE(player.CheckNewPlayer());
    EXPECT_EQ(Pellory::LanguageHelper::SystemLanguage(), SystemLanguage::German);
    EXPECT_EQ(HideInt::IntHideKey(), 5313);
    EXPECT_EQ(player.IsOpenSpatialBlend.Value(), 1);
    EXPECT_EQ(player.CurrentVolume.Value(), 64);
    EXPECT_TRUE(player.IsEffectMute.Value());
    EXPECT_TRUE(player.IsBGMMute.Value());
    EXPECT_EQ(player.FirstLoginDay.Value(), 20240102);
    // Still the day in the file: Start() here does not run the daily refresh, which in a played
    // game moves this day on and resets the gold reward count.
    EXPECT_EQ(player.LastPlayGameDay.Value(), 20240105);
    EXPECT_EQ(player.LastLoadDataGameVersion.Value(), "0.5");
    EXPECT_EQ(player.CurrentFrame.Value(), 45);
    EXPECT_EQ(uploader.InstallTime.Value(), 20240101);
    EXPECT_EQ(uploader.LoginDayCount.Value(), 3);
    EXPECT_EQ(uploader.LoginTimeCount.Value(), 9);
    EXPECT_EQ(uploader.LastLoginDay.Value(), 20240105);
    EXPECT_EQ(uploader.TotalPlayedTime.Value(), 1320);
    EXPECT_EQ(uploader.TopupIds.Value(), "gold_1");
    EXPECT_TRUE(uploader.IsTrack("FirstWin"));
    EXPECT_EQ(player.NowLevelId.Value(), 10002);
    EXPECT_EQ(player.TodayGoldRewardCount.Value(), 3);
    EXPECT_EQ(player.Gold.Value(), 4321);
    EXPECT_FALSE(player.IsShake.Value());
    // at() throws for an entry that is missing, so a map that was lost fails the test instead of
    // reading as zero.
    EXPECT_EQ(player.UpgreadesCount.Value().at(RoleType::Cavalry), 2);
    EXPECT_EQ(player.CurUpGradesType.Value(), 2);
    EXPECT_EQ(player.ADTaskSaveData.Value().CurIndex, 2);
    EXPECT_TRUE(player.CanGetDoubleGold(1001));
    EXPECT_TRUE(player.IsLogined());
    EXPECT_EQ(player.MaxLevelId.Value(), 10003);
    EXPECT_EQ(player.IsNewDay.Value(), 0);
    EXPECT_EQ(player.SignInData.Value().SignInId, 1003);
    EXPECT_TRUE(player.OpenShadow.Value());
    EXPECT_EQ(player.SigninCount.Value(), 4);
    EXPECT_EQ(player.CurLevelUsedProp.Value(), 2);
    EXPECT_EQ(player.IsClearPrivacy.Value(), 1);
    EXPECT_EQ(player.FreeShowAdCount.Value(), 7);
    EXPECT_TRUE(player.AutoGoldDue.Value());
    EXPECT_EQ(player.GetRoleLevel(RoleType::Pikeman), 4);
    EXPECT_TRUE(player.GetGuideData(GuideType::FirstGame)->Finish);
    EXPECT_EQ(player.GetADState(PlayerDataServices::AutoGoldPack), 1);
    EXPECT_EQ(player.AutoGold.Value().GetAutoGoldTime, 1'700'000'000);
    EXPECT_FALSE(player.GetSkinHaveAD(SkinType::Map, 202));
    EXPECT_EQ(player.GetUseSkin(SkinType::Map), 202);
    EXPECT_EQ(player.GetSuperReward(), 2);
    EXPECT_EQ(player.HaveProp.Value().at(0).Number, 3);
    EXPECT_EQ(player.GetAchievementItemSate(10001), LocalAchievementItem::kCollected);
    EXPECT_EQ(player.GetAchievementLevel(), 1002);
    EXPECT_EQ(player.GetAchievementEXP(), 40);
    EXPECT_TRUE(PurchasingServices::IsOrderGranted("sandbox-000007"));
    // Despite the name, the answer is a text and no yes or no, here the same id that TopupIds
    // holds.
    EXPECT_EQ(PurchasingServices::IsHaveNoOrder(), "gold_1");
}

/// The language, the purchase records, the granted orders and the uploader's user id belong to services that this test
/// does not start; their keys come back as they were kept.
TEST_F(WrittenSave, WritingEveryMemberGivesTheSameKeysBack) {
    PlayerDataServices& player = Player();
    Pellory::PelloryAnalysisTool& uploader = Pellory::PelloryAnalysisTool::Instance();
    player.SetNewPlayerTime();
    // Each member is set to the value it already has. Old keys stay in the file, so a member
    // renamed from one key to another would leave the first and add the second, and the new file
    // would hold one key too many.
    WriteAgain(player.IsOpenSpatialBlend, player.CurrentVolume, player.IsEffectMute, player.IsBGMMute,
               player.FirstLoginDay, player.LastPlayGameDay, player.LastLoadDataGameVersion, player.CurrentFrame);
    WriteAgain(uploader.InstallTime, uploader.LoginDayCount, uploader.LoginTimeCount, uploader.LastLoginDay,
               uploader.TotalPlayedTime, uploader.TopupIds, uploader.PelloryCustomEventHis);
    // A member whose key is not in the fixed text cannot join these lists, since saving it would
    // add a key that the text lacks.
    WriteAgain(player.NowLevelId, player.TodayGoldRewardCount, player.Gold, player.IsShake, player.UpgreadesCount,
               player.CurUpGradesType, player.ADTaskSaveData, player.BuyGoldCount, player.IsLoginAccount,
               player.MaxLevelId, player.IsNewDay, player.SignInData, player.OpenShadow, player.SigninCount,
               player.CurLevelUsedProp, player.IsClearPrivacy, player.FreeShowAdCount, player.AutoGoldDue);
    WriteAgain(player.LocalRoleDatas, player.allGuideData, player.ShowADState, player.AutoGold, player.RecordSkin,
               player.UseSkin, player.SuperReward, player.HaveProp, player.AchievementItems, player.Achievement);
    // Setting a value does not by itself bring it to the file, as the lost 700 gold in the
    // start-up tests shows, so the save is asked for here.
    DataSaveHelper::SaveData();
    // Only the keys are compared; the values are left to the test above. On a mismatch ContainerEq
    // lists the keys that are missing or extra.
    EXPECT_THAT(KeysOf(ReadFile(DataSaveHelper::defaultFile())), testing::ContainerEq(KeysOf(kWrittenSave)));
}

}  // namespace
