#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "playtest/Driver.h"

namespace playtest {

/// How a player goes about the campaign. `Reference` is the player whom the levels are balanced for; the others are the
/// foils that they must beat: one who never touches the field, one who links towers at random, and one who fights as
/// well as the reference player but never buys a troop level.
enum class PlayStyle { Reference, Idle, RandomLinker, NeverUpgrades };
BOOST_DESCRIBE_ENUM(PlayStyle, Reference, Idle, RandomLinker, NeverUpgrades)

/// One battle, from the moment the field comes alive to the result.
struct BattleRecord {
    int level = 0;
    int attempt = 0;  ///< 1 for the first try at the level.
    bool isWon = false;
    double seconds = 0;
    int gestures = 0;
    int troopLevel = 0;  ///< The player's best troop level when the battle began.
};
BOOST_DESCRIBE_STRUCT(BattleRecord, (), (level, attempt, isWon, seconds, gestures, troopLevel))

struct CampaignReport {
    PlayStyle style{};
    std::vector<BattleRecord> battles;
    int stoppedAt = 0;  ///< The level that beat the player, 0 when none did.
    int gold = 0;       ///< At the end.
    engine::OrderedMap<RoleType, int> troops;

    int LevelsWon(int fromLevel = 0) const;
    int MostTries() const;
    double MedianSeconds() const;
};
BOOST_DESCRIBE_STRUCT(CampaignReport, (), (style, battles, stoppedAt, gold, troops))

/// Plays the campaign from the main screen as a person would: through touches only, never more than one a second,
/// without an advert or a purchase. Between battles it spends the gold it has won on troop levels, unless its style
/// forbids. An interstitial is closed at once.
class ReferencePlayer {
public:
    ReferencePlayer(Driver& game, PlayStyle style, unsigned seed = 1) : _game(game), _style(style), _chance(seed) {}

    /// The longest battle that the player sits through; then he gives it up from the pause window.
    double MostSeconds = 240;

    /// From the main screen: buys levels, fights the battle of the current level, and returns to the main screen.
    BattleRecord PlayBattle(int attempt = 1);
    /// Plays on until `lastLevel` is won, or until a level has been lost `triesAtMost` times.
    CampaignReport PlayCampaign(int lastLevel, int triesAtMost = 3);
    /// Plays each level from `firstLevel` to `lastLevel` once, moved there as if by an earlier campaign with these
    /// troop levels (one for each level, the last one repeated), and keeping nothing that a battle earns.
    CampaignReport PlayEach(int firstLevel, int lastLevel, const std::vector<int>& troopLevels = {});

private:
    /// Waits until a second has passed since the last touch.
    void AwaitTurn();
    bool TryTap(const std::string& path);
    void TryCut(int from, int to);
    void ToMainScreen();
    void SpendGold();
    void Think();
    void ThinkAtRandom();
    bool IsBattleOver() const;

    Driver& _game;
    PlayStyle _style;
    std::mt19937 _chance;
    int _lastTouch = -1'000'000;  ///< The frame.
    int _gestures = 0;
    std::vector<int> _lastCounts;
    std::map<std::tuple<bool, int, int>, int> _tries;  ///< Of each link or cut in this battle.
};

/// The report as the campaign's document shows it.
std::string Describe(const CampaignReport& report);

}  // namespace playtest
