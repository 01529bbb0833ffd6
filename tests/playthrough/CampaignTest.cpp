#include <filesystem>
#include <iostream>
#include <limits>

#include "battle/levels/LevelServices.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tables/PayConfig.h"
#include "data/PlayerDataServices.h"
#include "harness/PlayTest.h"
#include "playtest/ReferencePlayer.h"

using namespace engine;
using namespace playtest;
using Pellory::LevelInfoConfig;
using Pellory::Tables;

namespace {

constexpr int kFirstLevel = 10001, kLastLevel = 10060;

}  // namespace

/// The shipped campaign, played from an empty save by the player it is balanced for and by the three foils that it
/// must beat. Each prints its report, which docs/campaign.md keeps.
class Campaign : public PlayTest {
protected:
    CampaignReport Play(PlayStyle style) {
        Start();
        CampaignReport report = ReferencePlayer(Game, style).PlayCampaign(kLastLevel);
        std::cout << Describe(report);
        return report;
    }

    /// Each level from `first` on, with the troop levels that the reference player had when he first came to it.
    CampaignReport PlayEach(PlayStyle style, int first) {
        const CampaignReport reference = Play(PlayStyle::Reference);
        std::vector<int> troopLevels;
        for (const BattleRecord& battle : reference.battles) {
            if (battle.level >= first && battle.attempt == 1) troopLevels.push_back(battle.troopLevel);
        }
        App().Quit();
        std::filesystem::remove(DataSaveHelper::defaultFile());
        Start();
        CampaignReport report = ReferencePlayer(Game, style).PlayEach(first, kLastLevel, troopLevels);
        std::cout << Describe(report);
        return report;
    }
};

TEST_F(Campaign, IsFinishedByTheReferencePlayerWithAtMostThreeTriesAtALevel) {
    const CampaignReport report = Play(PlayStyle::Reference);
    EXPECT_EQ(report.stoppedAt, 0);
    EXPECT_EQ(report.LevelsWon(), kLastLevel - kFirstLevel + 1);
    EXPECT_LE(report.MostTries(), 3);
    EXPECT_GE(report.MedianSeconds(), 45);
    EXPECT_LE(report.MedianSeconds(), 120);
    for (const BattleRecord& battle : report.battles) EXPECT_GT(battle.gestures, 0) << battle.level;
}

TEST_F(Campaign, StopsThePlayerWhoNeverUpgradesBeforeLevelForty) {
    const CampaignReport report = Play(PlayStyle::NeverUpgrades);
    EXPECT_GT(report.stoppedAt, 0);
    EXPECT_LT(report.stoppedAt, 10040);
    EXPECT_EQ(report.troops.at(RoleType::Infantry), 1);
}

TEST_F(Campaign, GivesTheRandomLinkerFewerThanAThirdOfTheLevelsAfterTwenty) {
    constexpr int kAfterTwenty = 10021;
    const CampaignReport report = PlayEach(PlayStyle::RandomLinker, kAfterTwenty);
    ASSERT_EQ(report.battles.size(), 40U);
    EXPECT_LT(report.LevelsWon() * 3, 40);
}

TEST_F(Campaign, GivesNoLevelToAPlayerWhoDoesNothing) {
    Start();
    const CampaignReport report = ReferencePlayer(Game, PlayStyle::Idle).PlayEach(kFirstLevel, kLastLevel);
    std::cout << Describe(report);
    EXPECT_EQ(report.LevelsWon(), 0);
    for (const BattleRecord& battle : report.battles) EXPECT_EQ(battle.gestures, 0);
}

/// Every gold pack pays at every level, and nothing that a level pays or a pack gives comes near the largest int.
TEST_F(Campaign, PaysGoldForEveryPackAtEveryLevelWithoutOverflow) {
    Start();
    PlayerDataServices& player = Player();
    for (const LevelInfoConfig& level : Tables().GetAll<LevelInfoConfig>()) {
        player.NowLevelId.SetValue(level.Id);
        LevelServices::Instance().SetLevelData();
        for (const Pellory::PayConfig& pack : Tables().GetAll<Pellory::PayConfig>()) {
            if (pack.Reward == 0) continue;
            EXPECT_GT(player.GetStoreGold(pack.Id), 0) << level.Id << " " << pack.Id;
            EXPECT_LT(static_cast<long long>(pack.Reward) * level.Coins, std::numeric_limits<int>::max() / 1000);
        }
    }
}
