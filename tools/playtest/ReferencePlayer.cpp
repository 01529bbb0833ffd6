/*
 * Plays whole battles through the driver by fixed rules and reports how they went. PlayCampaign
 * and PlayEach choose the levels; PlayBattle starts from the main screen, looks at the field every
 * quarter of a second and lets Think or ThinkAtRandom make at most one gesture a look. Taps and
 * gestures go through AwaitTurn, which keeps them a second apart by the shared _lastTouch. The
 * counts of the last look and the tries made are remembered for one battle only.
 */
#include "playtest/ReferencePlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/camera/CameraController.h"
#include "config/tables/PlayerRolePropertyConfig.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "engine/core/Enums.h"
#include "ui/UIServices.h"

using namespace engine;
using enum UiEnum;

namespace playtest {
namespace {

constexpr double kThinkingSeconds = 0.25;
constexpr double kMostMenuSeconds = 120;
// The place in this array is also the row in the list of soldiers that SpendGold taps, so the
// order must match that list.
constexpr std::array kTroops{RoleType::Infantry, RoleType::Cavalry, RoleType::Pikeman};

bool IsOpen(UiEnum window) {
    return UIServices::Instance().IsWindowOpen(window);
}

bool IsMine(const TowerState& tower) {
    return tower.group == GroupType::One;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

int BestTroopLevel(const GameState& state) {
    int best = 0;
    for (const auto& [troop, level] : state.troops) best = std::max(best, level);
    return best;
}

/// What a tower's soldiers are worth against another's.
float Amend(const TowerState& from, const TowerState& to) {
    return GameConfigService::Instance().GetRoleToRoleAmend(from.troop, to.troop);
}

}  // namespace

// Counts won battles, not different levels; fromLevel itself is included.
int CampaignReport::LevelsWon(int fromLevel) const {
    return static_cast<int>(std::ranges::count_if(
        battles, [&](const BattleRecord& battle) { return battle.isWon && battle.level >= fromLevel; }));
}

int CampaignReport::MostTries() const {
    int most = 0;
    for (const BattleRecord& battle : battles) most = std::max(most, battle.attempt);
    return most;
}

// The middle one of the sorted times, or the mean of the middle two: 40, 10, 30 gives 30, and 10,
// 20, 30, 60 gives 25. With no battles it is 0.
double CampaignReport::MedianSeconds() const {
    std::vector<double> seconds;
    for (const BattleRecord& battle : battles) seconds.push_back(battle.seconds);
    if (seconds.empty()) return 0;
    std::ranges::sort(seconds);
    const std::size_t middle = seconds.size() / 2;
    return seconds.size() % 2 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
}

// Keeps touches a second apart, counted in frames. At 60 frames a second, with the last touch at
// frame 600, a call at frame 630 runs 30 frames. Since frames may pass here, a caller must not
// rely on what it saw before the call.
void ReferencePlayer::AwaitTurn() {
    const int next = _lastTouch + _game.Host.Options.FramesPerSecond;
    if (App().Time.Frame < next) _game.Step(next - App().Time.Frame);
    _lastTouch = App().Time.Frame;
}

bool ReferencePlayer::TryTap(const std::string& path) {
    const Widget* control = FindWidget(path);
    // Checked before waiting for the turn, so that a button which is not there costs no time and
    // does not move _lastTouch.
    if (!control || !Obstacle(*control).empty() || !IsAtRest(*control)) return false;
    AwaitTurn();
    // Up to a second may have passed in AwaitTurn, enough for the control to be covered or gone.
    if (!_game.CanTap(path)) return false;
    _game.Tap(path);
    return true;
}

/// Leaves whatever the end of a battle opened, the cheapest way: no advert, no offer.
void ReferencePlayer::ToMainScreen() {
    const auto isHome = [] {
        // The main window can be open while the camera is still moving, which does not yet count
        // as home.
        if (!IsOpen(Panel_Main) || CameraController::Instance().OnChange) return false;
        for (const UiEnum window : UIServices::Instance().OpenedWindows()) {
            if (window != Panel_Main && window != Panel_FlyItem) return false;
        }
        return true;
    };
    const double deadline = App().Time.Frame + kMostMenuSeconds * _game.Host.Options.FramesPerSecond;
    while (!isHome()) {
        if (App().Time.Frame > deadline)
            Fail("cannot get back to the main screen from {} at frame {}", fmt::join(GameState::Now().windows, " "),
                 App().Time.Frame);
        if (TryTap("Sandbox/Btn_Close")) continue;
        std::vector<UiEnum> windows = UIServices::Instance().OpenedWindows();
        // These are not for closing here: they are passed over in the search for a button.
        std::erase_if(windows, [](UiEnum window) {
            return window == Panel_Main || window == Panel_Battle || window == Panel_FlyItem || window == Panel_Finger;
        });
        const auto tapAny = [&] {
            // A lost battle is left by the way to the troop upgrades, which books the defeat.
            static const std::vector<std::string> kResult{"Btn_Back", "Btn_BackMain", "Btn_PowerUp"};
            static const std::vector<std::string> kOthers{"Btn_Comfirm", "Btn_Confirm", "Btn_Back", "Btn_OK",
                                                          "Btn_Close"};
            // Goes from the end of the list of open windows. Within a window the order of the
            // names is the order of preference, and the first tap that succeeds ends the search,
            // since the windows may then have changed.
            for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
                for (const std::string& button : *window == Panel_Victor ? kResult : kOthers) {
                    if (TryTap(fmt::format("{}/{}", *window, button))) return true;
                }
            }
            return false;
        };
        // When nothing can be tapped, time must still pass, both for windows to come and go and
        // for the deadline to be reached.
        if (!tapAny()) _game.Step();
    }
}

void ReferencePlayer::SpendGold() {
    // The cheapest level first, which keeps the three troops even.
    const auto nextBuy = []() -> std::optional<int> {
        const GameState state = GameState::Now();
        std::optional<int> best;
        int bestPrice = 0;
        for (std::size_t card = 0; card < kTroops.size(); ++card) {
            const std::optional<int> price =
                Pellory::PlayerRolePropertyConfigCategory::UpgradePrice(state.troops.at(kTroops[card]));
            // With 500 gold and prices of 300, 200 and 200, the second card is chosen: it beats
            // the first, and an equal price does not replace it. A troop without a price is
            // skipped.
            if (!price || *price > state.gold || (best && *price >= bestPrice)) continue;
            best = static_cast<int>(card);
            bestPrice = *price;
        }
        return best;
    };
    // With nothing to buy the window is not even opened.
    if (!nextBuy()) return;
    // The condition does the tapping, and the wait ends with the first tap that succeeds. If none
    // does, the gold is simply kept and the battle goes ahead.
    if (!_game.WaitUntil([this] { return TryTap("Panel_Main/Btn_PowerUp"); }, 10)) return;
    _game.WaitUntil([] { return IsOpen(Panel_PowerUp); });
    const double deadline = App().Time.Frame + kMostMenuSeconds * _game.Host.Options.FramesPerSecond;
    // Chosen anew from a fresh state each time round, so the gold already spent and the new prices
    // count.
    while (const std::optional<int> card = nextBuy()) {
        if (App().Time.Frame > deadline) Fail("cannot buy troop levels");
        // The offer of a level for an advert is turned down.
        if (IsOpen(Panel_Upgrades)) {
            if (!TryTap("Panel_Upgrades/Btn_Close")) _game.Step();
            continue;
        }
        const std::string button = fmt::format("Panel_PowerUp/List_Soldiers/{}/Btn_PowerUp", *card);
        // Ends on a tap or on the offer appearing, which the next round closes. If neither comes
        // in 10 seconds, buying stops without an error.
        if (!_game.WaitUntil([&] { return IsOpen(Panel_Upgrades) || TryTap(button); }, 10)) break;
    }
    ToMainScreen();
}

bool ReferencePlayer::IsBattleOver() const {
    return !IsOpen(Panel_Battle) || IsOpen(Panel_Victor) || IsOpen(Panel_GoldReward);
}

BattleRecord ReferencePlayer::PlayBattle(int attempt) {
    ToMainScreen();
    if (_style == PlayStyle::Reference) SpendGold();
    // Read after the shopping, so the record shows the troop level the battle is really fought
    // with.
    const GameState before = GameState::Now();
    BattleRecord record{.level = before.level, .attempt = attempt, .troopLevel = BestTroopLevel(before)};

    while (!TryTap("Panel_Main/Com_Start/Btn_Start")) _game.Step();
    if (!_game.WaitUntil([] { return IsOpen(Panel_Battle) && !CameraController::Instance().OnChange; }, 60)) {
        Fail("the battle of level {} does not begin", record.level);
    }
    const int fps = _game.Host.Options.FramesPerSecond;
    const int start = App().Time.Frame;
    _gestures = 0;
    // Both memories belong to one battle: old counts would make towers of the new field seem to be
    // falling, and old tries would forbid gestures between the same ids.
    _lastCounts.clear();
    _tries.clear();
    while (!IsBattleOver()) {
        // A battle that drags on is left through the pause window. The second tap is tried even if
        // that window did not come, and ToMainScreen below deals with whatever is open.
        if (App().Time.Frame - start > MostSeconds * fps) {
            TryTap("Panel_Battle/Btn_Pause") && _game.WaitUntil([] { return IsOpen(Panel_Pause); });
            TryTap("Panel_Pause/Btn_Back");
            break;
        }
        _game.Wait(kThinkingSeconds);
        // Waits out the second here, not in AwaitTurn. By the time Think runs, AwaitTurn has no
        // frames left to run, so the gesture meets the field just as it was read.
        if (IsBattleOver() || App().Time.Frame - _lastTouch < fps) continue;
        if (_style == PlayStyle::RandomLinker) {
            ThinkAtRandom();
        } else if (_style != PlayStyle::Idle) {
            Think();
        }
    }
    record.seconds = static_cast<double>(App().Time.Frame - start) / fps;
    record.gestures = _gestures;
    const GameState end = GameState::Now();
    // Judged by the towers, which must all be ours, and not by the window that opened.
    record.isWon = std::ranges::all_of(end.towers, IsMine);
    ToMainScreen();
    return record;
}

/// One look at the field, and at most one gesture: save a tower that is falling, stop feeding a full one, attack the
/// cheapest foreign tower within reach, or send the soldiers of the rear to the front.
void ReferencePlayer::Think() {
    // One reading serves the whole look. The pointers and references to towers below point into
    // it.
    const GameState state = GameState::Now();
    const std::vector<TowerState>& towers = state.towers;
    std::vector<int> counts;
    for (const TowerState& tower : towers) counts.push_back(tower.count);
    const std::vector<int> last = std::exchange(_lastCounts, counts);
    // Compares by place in the list, so it relies on the towers keeping their order between looks.
    // On the first look of a battle there are no earlier counts, and nothing is falling.
    const auto isFalling = [&](std::size_t index) { return index < last.size() && counts[index] < last[index]; };
    const auto byId = [&](int id) -> const TowerState& { return state.Tower(id); };
    // A tower is at the front when it can link to at least one that is not ours.
    const auto isFront = [&](const TowerState& tower) {
        return std::ranges::any_of(tower.canLink, [&](int id) { return !IsMine(byId(id)); });
    };
    // The number of our towers already sending to the target.
    const auto pressure = [&](const TowerState& target) {
        return std::ranges::count_if(towers,
                                     [&](const TowerState& t) { return IsMine(t) && Contains(t.sendsTo, target.id); });
    };
    const auto isUnderFire = [&](const TowerState& target) {
        return std::ranges::any_of(towers,
                                   [&](const TowerState& t) { return !IsMine(t) && Contains(t.sendsTo, target.id); });
    };
    // A gesture that has not worked twice is not tried again in this battle, nor a cut that no swipe can make.
    const auto isFutile = [&](bool isLink, int from, int to) {
        // Looking up an unseen gesture enters it with 0 tries. A link and a cut between the same
        // towers are counted apart.
        return _tries[{isLink, from, to}] >= 2 || (!isLink && !_game.CanCut(from, to));
    };
    const auto gesture = [&](bool isLink, int from, int to) {
        // Counted before the outcome is known and whatever it is, so a link made and lost twice is
        // not made a third time in this battle.
        ++_tries[{isLink, from, to}];
        LogInfo("{} {} {} at {} of level {}", isLink ? "link" : "cut", from, to, App().Time.Frame, state.level);
        AwaitTurn();
        isLink ? _game.Link(from, to) : TryCut(from, to);
        ++_gestures;
    };

    // A tower of ours that is being taken gets help from a neighbour.
    for (std::size_t index = 0; index < towers.size(); ++index) {
        const TowerState& weak = towers[index];
        if (!IsMine(weak) || weak.count > 6 || !isFalling(index)) continue;
        for (const TowerState& helper : towers) {
            // The helper needs a free exit and a link it may make, must not be sending there
            // already, and must be no weaker than the tower it helps. Nor may the weak tower be
            // sending to it, or the two would only exchange soldiers.
            if (!IsMine(helper) || helper.id == weak.id || helper.freeExits == 0 ||
                !Contains(helper.canLink, weak.id) || Contains(helper.sendsTo, weak.id) ||
                Contains(weak.sendsTo, helper.id) || helper.count < weak.count) {
                continue;
            }
            if (!isFutile(true, helper.id, weak.id)) return gesture(true, helper.id, weak.id);
        }
    }
    // A tower under attack that sends its soldiers away cannot grow: it keeps them at home.
    for (std::size_t index = 0; index < towers.size(); ++index) {
        const TowerState& weak = towers[index];
        if (!IsMine(weak) || weak.count > 10 || !isFalling(index)) continue;
        for (const int id : weak.sendsTo) {
            // Lines to our own towers are left alone; one line is cut in a look, and the next may
            // follow on a later one.
            if (!IsMine(byId(id)) && !isFutile(false, weak.id, id)) return gesture(false, weak.id, id);
        }
    }
    // Soldiers sent to a full tower that passes nothing on are wasted.
    for (const TowerState& from : towers) {
        if (!IsMine(from)) continue;
        for (const int id : from.sendsTo) {
            const TowerState& to = byId(id);
            // A full tower that sends on is left fed, because the soldiers it passes on make room
            // for those arriving.
            if (IsMine(to) && to.count >= to.max && to.sendsTo.empty() && !isFutile(false, from.id, id)) {
                return gesture(false, from.id, to.id);
            }
        }
    }
    // The cheapest capture: few soldiers to beat, a good match of troops, and others of ours already at it.
    const TowerState* bestFrom = nullptr;
    const TowerState* bestTo = nullptr;
    double bestCost = 0;
    for (const TowerState& from : towers) {
        // Below this a tower under fire keeps its soldiers, which leaves a margin over the count at which it stops
        // sending, lest it start and stop every second.
        constexpr int kSafeCount = 14;
        const bool isBesieged = from.count < kSafeCount && isUnderFire(from);
        // The smaller of 6 and the maximum lets a tower that holds only 5 attack once it is full,
        // where a fixed 6 would keep it idle for ever.
        if (!IsMine(from) || from.freeExits == 0 || from.count < std::min(6, from.max) || isBesieged) continue;
        for (const int id : from.canLink) {
            const TowerState& to = byId(id);
            if (IsMine(to) || Contains(from.sendsTo, id) || isFutile(true, from.id, id)) continue;
            // Lower is better. A target of 9 soldiers at an even match costs 10; a match of 2
            // halves that to 5, and each tower of ours already sending takes off 4, so two of them
            // bring 10 down to 2.
            double cost = (to.count + 1) / Amend(from, to) - 4.0 * static_cast<double>(pressure(to));
            if (to.gain != TowerGainType::Normal) cost -= 4;
            // A target with a group other than Zero costs 3 more, so of two equal ones that in
            // group Zero is taken first.
            if (to.group != GroupType::Zero) cost += 3;
            // The strict comparison keeps the first of equal costs, so the choice follows the
            // order of the towers and does not waver.
            if (!bestFrom || cost < bestCost) {
                bestFrom = &from;
                bestTo = &to;
                bestCost = cost;
            }
        }
    }
    if (bestFrom) return gesture(true, bestFrom->id, bestTo->id);
    // A tower in the rear feeds the weakest of its neighbours at the front.
    for (const TowerState& from : towers) {
        // Only towers that send nothing yet are considered, so one in the rear feeds a single
        // neighbour.
        if (!IsMine(from) || from.freeExits == 0 || !from.sendsTo.empty() || isFront(from)) continue;
        const TowerState* best = nullptr;
        for (const int id : from.canLink) {
            const TowerState& to = byId(id);
            // A neighbour that already sends on counts as well as one at the front, which lets
            // soldiers travel from the far rear through several towers. The one with the fewest
            // soldiers is chosen.
            if (IsMine(to) && (isFront(to) || !to.sendsTo.empty()) && (!best || to.count < best->count)) best = &to;
        }
        if (best && !isFutile(true, from.id, best->id)) return gesture(true, from.id, best->id);
    }
}

// Gathers the moves that can be made now, then draws one with equal chances within its kind.
void ReferencePlayer::ThinkAtRandom() {
    const GameState state = GameState::Now();
    std::vector<std::pair<int, int>> links, cuts;
    for (const TowerState& from : state.towers) {
        if (!IsMine(from)) continue;
        for (const int to : from.sendsTo) {
            if (_game.CanCut(from.id, to)) cuts.emplace_back(from.id, to);
        }
        // Comes after the cuts are gathered, since a tower with no exit left can still have a line
        // cut.
        if (from.freeExits == 0) continue;
        for (const int to : from.canLink) {
            if (!Contains(from.sendsTo, to)) links.emplace_back(from.id, to);
        }
    }
    const auto pick = [&](const std::vector<std::pair<int, int>>& moves) {
        // The list must not be empty, or size() - 1 would wrap round to a huge number; the tests
        // below see to that before pick is called.
        return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(_chance)];
    };
    // Now and then he thinks better of a line.
    const bool isCut = !cuts.empty() && (links.empty() || std::bernoulli_distribution(0.2)(_chance));
    // With both kinds at hand a cut is made one time in five; with only one kind that one is
    // taken, and with neither no turn is used.
    if (!isCut && links.empty()) return;
    const auto [from, to] = pick(isCut ? cuts : links);
    AwaitTurn();
    isCut ? TryCut(from, to) : _game.Link(from, to);
    ++_gestures;
}

/// The field may have changed in the second before the swipe; what went wrong then is only noted.
void ReferencePlayer::TryCut(int from, int to) {
    // The callers count the gesture either way, so a refused swipe still shows in the record.
    try {
        _game.Cut(from, to);
    } catch (const std::runtime_error& refusal) {
        LogInfo("{}", refusal.what());
    }
}

CampaignReport ReferencePlayer::PlayCampaign(int lastLevel, int triesAtMost) {
    CampaignReport report{.style = _style};
    std::map<int, int> tries;
    for (;;) {
        ToMainScreen();
        // The level is read from the game on each round, not counted here, so the loop goes
        // wherever the game leads after a win or a defeat.
        const int level = GameState::Now().level;
        const BattleRecord battle = PlayBattle(++tries[level]);
        report.battles.push_back(battle);
        if (battle.isWon && level >= lastLevel) break;
        // With triesAtMost at 3, the third defeat on a level ends the campaign. stoppedAt is set
        // only here, which is how Describe tells that end from reaching the last level.
        if (!battle.isWon && tries[level] >= triesAtMost) {
            report.stoppedAt = level;
            break;
        }
    }
    const GameState end = GameState::Now();
    report.gold = end.gold;
    report.troops = end.troops;
    return report;
}

CampaignReport ReferencePlayer::PlayEach(int firstLevel, int lastLevel, const std::vector<int>& troopLevels) {
    CampaignReport report{.style = _style};
    PlayerDataServices& player = PlayerDataServices::Instance();
    for (int level = firstLevel; level <= lastLevel; ++level) {
        ToMainScreen();
        // Set on the main screen, before PlayBattle reads the level for its record.
        player.NowLevelId.SetValue(level);
        if (!troopLevels.empty()) {
            // The last entry serves all further levels: from level 10001 with {1, 2, 3}, level
            // 10005 would be index 4 and takes index 2, troop level 3.
            const int wanted = troopLevels[std::min<std::size_t>(level - firstLevel, troopLevels.size() - 1)];
            for (const RoleType troop : kTroops) {
                const int raise = wanted - player.GetRoleLevel(troop);
                // Levels are raised and never lowered, so {3, 1} leaves the troops at 3 for the
                // second level. In the Reference style PlayBattle may buy further levels on top.
                if (raise > 0) player.AddRoleLevel(troop, raise);
            }
        }
        // Each level is fought once, and a defeat does not end the series.
        report.battles.push_back(PlayBattle());
    }
    const GameState end = GameState::Now();
    report.gold = end.gold;
    report.troops = end.troops;
    return report;
}

std::string Describe(const CampaignReport& report) {
    std::string text =
        fmt::format("{}: won {} of {} battles", EnumName(report.style), report.LevelsWon(), report.battles.size());
    if (report.stoppedAt) text += fmt::format(", stopped at level {}", report.stoppedAt);
    text += fmt::format(", most tries {}, median battle {:.0f} s, gold left {}\n", report.MostTries(),
                        report.MedianSeconds(), report.gold);
    // The heading and the rows below must keep the same six columns in the same order.
    text += "| level | try | won | seconds | gestures | troop level |\n|---|---|---|---|---|---|\n";
    for (const BattleRecord& battle : report.battles) {
        text += fmt::format("| {} | {} | {} | {:.0f} | {} | {} |\n", battle.level, battle.attempt,
                            battle.isWon ? "yes" : "no", battle.seconds, battle.gestures, battle.troopLevel);
    }
    return text;
}

}  // namespace playtest
