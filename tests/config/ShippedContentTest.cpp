/*
 * Checks the content itself where the code relies on certain rows and entries being there. The
 * fixture starts the game on it once, and the tests then look up the ids and links that code
 * refers to directly.
 */
#include "config/levels/LevelConfigCategory.h"
#include "config/tables/AchievementItemConfig.h"
#include "config/tables/SignInConfig.h"
#include "config/tuning/GameConfigService.h"
#include "engine/assets/Assets.h"
#include "fixtures/DataTest.h"

using namespace engine;
using namespace Pellory;
using namespace testing;

namespace {

class ShippedContent : public DataTest {
protected:
    ShippedContent() {
        // Content is reset before Start, so that the game reads it without any override from the
        // base fixture.
        Content = {};
        Start();
    }
};

TEST_F(ShippedContent, HasWhatANewSaveAndTheCodeName) {
    EXPECT_THAT(Host.Logged(LogLevel::Warning), IsEmpty());
    // The id that a fresh save begins with must have a row, or a new player has no reward to look
    // up.
    EXPECT_EQ(Player().GetCurSignInConfig().Id, SignInSaveData().SignInId);
    const AchievementItemConfig& firstGoal = Tables().GetAll<AchievementItemConfig>().at(0);
    EXPECT_EQ(firstGoal.Id, 10001);
    EXPECT_EQ(firstGoal.AchievementType, AchievementType::LogDay);

    const GameConfigService& tuning = GameConfigService::Instance();
    EXPECT_NE(tuning.GetUniversalRole(), nullptr);
    for (CameraType view : EnumValues<CameraType>()) EXPECT_NO_THROW(tuning.GetCameraMeg(view));
}

TEST_F(ShippedContent, TheTutorialLevelsAllowTheLinksThatTheHandShows) {
    const auto layouts = Shared<Assets>().Open("config").Load<LevelConfigCategory>(LevelConfigCategory::kFile);
    layouts->Init();
    // Links have a direction: the tower in From has to list To among its own targets. In level
    // 10001, for example, tower 2 must allow both 5 and 4.
    const struct {
        int Level, From, To;
    } links[] = {{10001, 2, 5}, {10001, 2, 4}, {10002, 1, 2}, {10002, 1, 3},
                 {10002, 1, 4}, {10002, 2, 4}, {10002, 3, 4}};
    for (const auto [level, from, to] : links) {
        EXPECT_THAT(layouts->GetData(level).BuildStartDatas,
                    Contains(AllOf(Field(&BuildStartData::BuildId, from),
                                   Field(&BuildStartData::CanLinkBuildId, Contains(to)))));
    }
}

}  // namespace
