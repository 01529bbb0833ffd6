/*
 * Plays the tutorials from an empty save with a simulated beginner and disturbs them by quitting,
 * stray touches, and lost or won battles. PlayUntil() is the engine of it all: on each move it
 * calls the test's hook at a new step, watches an advert, follows what the tutorial shows, or lets
 * the player act on his own. PlayAll() repeats this until no tutorial is pending and then asks for
 * a battle free of leftovers. The switches of the fixture decide how the player behaves, and the
 * steps already visited are remembered for the whole test.
 */
#include <random>
#include <set>

#include <fmt/format.h>

#include "battle/camera/CameraController.h"
#include "battle/paths/BattlePathServices.h"
#include "battle/state/BattleServices.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "game/GameCheats.h"
#include "harness/PlayTest.h"
#include "meta/tutorial/GuideService.h"
#include "playtest/Newcomer.h"
#include "ui/UIServices.h"

using namespace engine;
using namespace playtest;
using enum GuideType;
using enum UiEnum;
using testing::IsEmpty;

namespace {

constexpr int kLastTaughtLevel = 10002;
// Moves without other windows or camera motion before he acts in a battle. With 0.1 seconds
// between moves, the fifth comes about 0.4 seconds after the first.
constexpr int kMovesToThink = 5;
constexpr int kLostLevel = 10004;
constexpr int kLastLevelWithLessons = 10012;

/// A tutorial and the code of one of its steps.
using Step = std::pair<GuideType, unsigned>;

/// The shipped scripts and levels, played by somebody who does what he is shown. Where he is shown nothing he wins
/// his battles by attacking one tower after another, loses one, watches every advert that he is offered, and starts
/// the next battle as soon as he can.
class Tutorials : public PlayTest {
protected:
    // Set in the constructor, since the tests call Start() themselves and both must be in place by
    // then.
    Tutorials() {
        PlaysTutorials = true;
        Host.Options.FramesPerSecond = 30;
    }

    static GuideService& Guide() { return GuideService::Instance(); }
    static const auto& Scripts() { return GameConfigService::Instance().GamegGuideConfigs->AllGuide; }

    // A tutorial counts as pending for as long as IsHaveGuide() is true, so the list shrinks as
    // lessons are completed.
    static std::vector<GuideType> Pending() {
        std::vector<GuideType> pending = Scripts().Keys();
        std::erase_if(pending, [](GuideType type) { return !Guide().IsHaveGuide(type); });
        return pending;
    }

    // Asks the guide about every step of every script and returns the first that is running. The
    // result is empty between steps and when no tutorial runs.
    static std::optional<Step> RunningStep() {
        for (const auto& [type, script] : Scripts()) {
            for (const GuideStepMeg& step : script.Function) {
                if (Guide().IsInGuide(type, static_cast<int>(step.Code))) return Step{type, step.Code};
            }
        }
        return std::nullopt;
    }

    /// Plays until the condition holds. `atStep` runs once for every step at which a tutorial comes to wait.
    void PlayUntil(const std::function<bool()>& isDone, const std::function<void(Step)>& atStep = nullptr) {
        constexpr int kMostMoves = 10000;
        for (int move = 0; !isDone(); ++move) {
            if (move == kMostMoves) Fail("Stuck: {}", Describe());
            const std::optional<Step> step = RunningStep();
            // The insertion must stay last. A step passed without a hook or during a pause is then
            // not marked as visited, and still gets its hook later. This matters when a hook
            // itself calls PlayUntil(), as EndTheBattle() does.
            if (step && atStep && !App().IsPaused() && _visited.insert(*step).second) {
                atStep(*step);
            } else if (App().IsPaused()) {
                WatchAdvert();
            } else if (!_newcomer.Follow()) {
                // When there is nothing to follow but a lesson is still on, he only waits, so that
                // he does not act against the script.
                if (!Newcomer::IsBeingTaught()) MoveOnHisOwn();
                Game.Wait(0.1);
            }
        }
    }

    void PlayAll(const std::function<void(Step)>& atStep = nullptr) {
        PlayUntil([] { return Pending().empty(); }, atStep);
        EXPECT_LE(Game.State().level, kLastLevelWithLessons);
        ExpectAFreeBattle();
    }

    /// Nothing of a tutorial is left when the player has got into the next battle.
    void ExpectAFreeBattle() {
        // The main screen has to come first, or a battle that is already open would satisfy the
        // next line at once.
        PlayUntil([] { return IsOpen(Panel_Main) && !Newcomer::IsBeingTaught(); });
        PlayUntil([] { return IsOpen(Panel_Battle) && !CameraController::Instance().OnChange; });
        ExpectNothingLeft();
        EXPECT_THAT(Game.State().pause, IsEmpty());
        EXPECT_TRUE(Game.CanTap("Panel_Battle/Btn_Pause"));
    }

    void ExpectNothingLeft() {
        const GameState state = Game.State();
        EXPECT_EQ(state.tutorial, Null) << Describe();
        EXPECT_FALSE(IsOpen(Panel_Guide) || IsOpen(Panel_HandBook)) << Describe();
        EXPECT_FALSE(Guide().IsHeld()) << Describe();
        // Only the tutorials' own holders are excluded here, because something else may rightly
        // pause the game at this moment. ExpectAFreeBattle() is stricter and wants the list empty.
        for (const char* token : {"GuideService", "UIHandBookController", "DoUseCamera"}) {
            EXPECT_THAT(state.pause, testing::Not(testing::Contains(token)));
        }
    }

    /// If there is one; and leaves it.
    void EndTheBattle(bool victory) {
        // Many hooks may run at steps outside a battle, where there is nothing to end.
        if (!IsOpen(Panel_Battle)) return;
        SCOPED_TRACE(Describe());
        GameCheats::DOWin(victory);
        // Runs without a hook, so the steps it passes stay unvisited for the outer loop.
        PlayUntil([] { return !IsOpen(Panel_Battle); });
        Game.Step();
        ExpectNothingLeft();
    }

    std::string Describe() const {
        const GameState state = Game.State();
        const Step step = RunningStep().value_or(Step{});
        return fmt::format("level {}, {} at code {}, windows {}, pending {}", state.level, step.first, step.second,
                           fmt::join(state.windows, " "), fmt::join(Pending(), " "));
    }

    bool IsUnlucky = true;
    bool WatchesAdverts = true;
    /// Whether he wins every battle himself, and loses his one by sitting still. Else the battles after the first two
    /// are decided for him, which is quicker and does not hang on his strength.
    bool FightsEveryBattle = false;

private:
    // Other windows come first, since they cover the controls beneath. In a battle he acts only
    // after enough quiet moves, and then on every move until another window or the camera breaks
    // the quiet.
    void MoveOnHisOwn() {
        if (CloseAWindow()) return;
        const GameState state = Game.State();
        const bool isQuiet = state.windows.size() == 1 && !CameraController::Instance().OnChange;
        _quietMoves = isQuiet ? _quietMoves + 1 : 0;
        if (IsOpen(Panel_Main)) {
            TryTap("Panel_Main/Btn_Start");
        } else if (IsOpen(Panel_Battle) && _quietMoves >= kMovesToThink) {
            Fight(state);
        }
    }

    bool CloseAWindow() {
        std::vector<UiEnum> windows = UIServices::Instance().OpenedWindows();
        // These belong to the screen itself or to the tutorial and are not his to close. The last
        // of the remaining windows is the one he deals with.
        for (const UiEnum other : {Panel_Main, Panel_Battle, Panel_Guide, Panel_Finger, Panel_FlyItem}) {
            std::erase(windows, other);
        }
        if (windows.empty()) return false;
        const auto tap = [&](const char* button) { return TryTap(fmt::format("{}/{}", windows.back(), button)); };
        const bool isRewarded = WatchesAdverts && (tap("Btn_GetAdReward") || tap("Btn_AdGetReward"));
        // A won battle is left by Btn_Back and a lost one by Btn_PowerUp. The revival is never
        // tried, so a loss stays a loss. If no button is ready yet, the next move tries again.
        if (windows.back() == Panel_Victor) return isRewarded || tap("Btn_Back") || tap("Btn_PowerUp");
        return isRewarded || tap("Btn_OK") || tap("Btn_Confirm") || tap("Btn_Close");
    }

    // A control that is missing, covered or still moving is not tapped, and the false result lets
    // the caller try another button or come back later.
    bool TryTap(const std::string& path) {
        const Widget* control = FindWidget(path);
        const bool isReady = control && Obstacle(*control).empty() && IsAtRest(*control);
        if (isReady) Game.Tap(path);
        return isReady;
    }

    void Fight(const GameState& state) {
        // Holds only until the lesson about failure has been given. After that he wins at the same
        // level.
        const bool isTheLoss = IsUnlucky && state.level >= kLostLevel && Guide().IsHaveGuide(Firstfailure);
        if (state.tutorial == UseCamera) return;
        // With the default settings level 10003 is won here at once, and 10004 is lost if the
        // lesson about failure is still pending.
        if (!FightsEveryBattle && state.level > kLastTaughtLevel) return GameCheats::DOWin(!isTheLoss);
        // When he fights for himself he loses by making no move at all.
        if (isTheLoss) return;
        // Makes at most one gesture a call. Each of his towers aims at the first tower in its list
        // that is not his, so a capture moves the aim on to the next. With no exit free he cuts an
        // old link, and a later move can draw the new one.
        for (const TowerState& tower : state.towers) {
            if (tower.group != GroupType::One) continue;
            const auto isForeign = [&](int id) { return state.Tower(id).group != GroupType::One; };
            const auto target = std::ranges::find_if(tower.canLink, isForeign);
            if (target == tower.canLink.end() || std::ranges::count(tower.sendsTo, *target) > 0) continue;
            if (tower.freeExits > 0) return Game.Link(tower.id, *target);
            if (Game.CanCut(tower.id, tower.sendsTo.front())) return Game.Cut(tower.id, tower.sendsTo.front());
        }
    }

    Newcomer _newcomer{Game};
    int _quietMoves = 0;
    std::set<Step> _visited;
};

TEST_F(Tutorials, TeachAllTenFromAnEmptySaveOneAtATime) {
    FightsEveryBattle = true;
    Start();
    EXPECT_EQ(Pending().size(), 10U);
    std::map<int, std::set<GuideType>> taughtAt;
    PlayAll([&](Step step) {
        const auto [type, code] = step;
        // These two depend on a loss and on an advert, not on a level, so they may share a level
        // with another lesson.
        const bool isScheduled = type != Firstfailure && type != FirstAdTaskReward;
        // Only the first step is counted, which files a lesson under the level where it began even
        // if it runs on into the next.
        if (isScheduled && code == Scripts().at(type).Function.front().Code) taughtAt[Game.State().level].insert(type);
    });
    for (const auto& [level, tutorials] : taughtAt) EXPECT_EQ(tutorials.size(), 1U) << level;
    EXPECT_GT(Player().GetRoleLevel(RoleType::Infantry), 1);
}

TEST_F(Tutorials, WaitForNeitherALossNorAnAdvert) {
    IsUnlucky = WatchesAdverts = false;
    Start();
    PlayUntil([] { return Pending().size() == 2; });
    EXPECT_THAT(Pending(), testing::UnorderedElementsAre(FirstAdTaskReward, Firstfailure));
    ExpectAFreeBattle();
}

TEST_F(Tutorials, SurviveQuittingAtEveryStepAndGiveTheirGiftsOnce) {
    Start();
    // The visited steps outlive the restart, so a step that comes up again is played on instead of
    // being quit once more, and the run can end.
    PlayAll([&](Step) { QuitAndStart(); });
    // Exactly 2, since a gift handed out again after a restart would raise it further.
    EXPECT_EQ(Player().GetRoleLevel(RoleType::Cavalry), 2);
}

TEST_F(Tutorials, SurviveWrongLinksWrongCutsAndStrayTapsAtEveryStep) {
    Start();
    // A fixed seed makes the same blunders on every run, so a failure can be repeated.
    std::mt19937 dice(7);
    const auto anyOf = [&](const auto& things) { return things[dice() % things.size()]; };
    const auto anywhere = [&] { return Vec2(dice() % Host.Options.Size.x, dice() % Host.Options.Size.y); };
    PlayAll([&](Step) {
        for (int blunder = 0; blunder < 8 && !App().IsPaused(); ++blunder) {
            Game.Down(anywhere());
            Game.Up();
            Game.Wait(0.2);
            // The state is read anew for each blunder, because the tap before it may have changed
            // the screen or the battle.
            const std::vector<TowerState> towers = Game.State().towers;
            if (towers.empty()) continue;
            const TowerState from = anyOf(towers);
            const int to = anyOf(from.canLink);
            // Odd blunders draw a link and even ones swipe between the same two towers, which
            // makes four of each in a full round.
            blunder % 2 ? Game.Link(from.id, to) : Game.SwipeBetween(from.id, to);
        }
    });
}

TEST_F(Tutorials, TheFirstGoesOnAfterAnyOtherLinkThanTheOneShown) {
    Start();
    PlayUntil([] { return Guide().IsInGuide(FirstGame, 3); });
    Game.Link(2, 4);
    ASSERT_TRUE(Guide().IsInGuide(FirstGame, 4));
    PlayUntil([] { return Guide().IsInGuide(FirstGame, 6); });
    Game.Link(4, 2);
    Game.Link(4, 1);
    PlayUntil([] { return Guide().IsInGuide(FirstGame, 8); });
    PlayUntil([] { return !Guide().IsHaveGuide(FirstGame); });
}

TEST_F(Tutorials, TheFirstGoesOnWhenItsLinkWasMadeBeforeTheHandCame) {
    Start();
    PlayUntil([] { return Guide().IsInGuide(FirstGame, 2); });
    // The path is added through the service because the hand has not appeared yet. The lesson must
    // then find its link already made and still reach step 4.
    ASSERT_TRUE(BattlePathServices::Instance().AddBattlePath(2, 5));
    PlayUntil([] { return Guide().IsInGuide(FirstGame, 4); });
    PlayUntil([] { return !Guide().IsHaveGuide(FirstGame); });
}

TEST_F(Tutorials, GiveThePauseButtonBackOnceTheSecondIsOverMidBattle) {
    Start();
    PlayUntil([] { return !Guide().IsHaveGuide(TwoGame); });
    EXPECT_TRUE(IsOpen(Panel_Battle));
    EXPECT_TRUE(Game.CanTap("Panel_Battle/Btn_Pause"));
}

TEST_F(Tutorials, TheFirstTwoStartOverWhenTheirBattleIsTriedAgain) {
    const struct {
        GuideType Lesson;
        // The codes are labels and not an order: the second lesson starts over at 13 and yet ends
        // at 12.
        unsigned MidWay, FieldInView, Last;
    } lessons[] = {{FirstGame, 4, 2, 13}, {TwoGame, 2, 13, 12}};
    Start();
    for (const auto& [lesson, midWay, fieldInView, last] : lessons) {
        SCOPED_TRACE(EnumName(lesson));
        PlayUntil([&] { return Guide().IsInGuide(lesson, static_cast<int>(midWay)); });
        GameCheats::DOWin(false);
        AwaitWindow(Panel_Victor);
        Press("Panel_Victor/Btn_ReStart");
        // The new try must begin where the field comes into view, and not go on from the step at
        // which the battle was lost.
        EXPECT_TRUE(Guide().IsInGuide(lesson, static_cast<int>(fieldInView)));
        EXPECT_FALSE(Game.CanTap("Panel_Battle/Btn_Pause"));
        PlayUntil([&] { return !Guide().IsHaveGuide(lesson); });
        EXPECT_EQ(Player().GetGuideData(lesson)->StepCode, last) << "taught to its end, not given up";
    }
}

TEST_F(Tutorials, TheUpgradeLessonComesAgainWhenTheGoldWasShort) {
    WatchesAdverts = false;
    Start();
    PlayUntil([] { return Guide().IsInGuide(Intensify); });
    // Emptied in the middle of the lesson, so the upgrade cannot be paid the first time. The role
    // level of 2 shows that it was bought exactly once in the end, and level 10004 tells when.
    Player().Gold.SetValue(0);
    PlayUntil([] { return !Guide().IsHaveGuide(Intensify); });
    EXPECT_EQ(Player().GetRoleLevel(RoleType::Infantry), 2);
    EXPECT_EQ(Game.State().level, kLastTaughtLevel + 2);
}

TEST_F(Tutorials, LeaveNothingBehindWhenTheBattleIsLostAtAnyStep) {
    Start();
    PlayAll([&](Step) { EndTheBattle(false); });
}

TEST_F(Tutorials, LeaveNothingBehindWhenTheBattleIsWonAtAnyStep) {
    Start();
    PlayAll([&](Step step) {
        // Must be read before the win moves the player on. Putting the level back brings the
        // lesson up again, and as this step is now visited he gets past it to the next.
        const int level = Game.State().level;
        EndTheBattle(true);
        // Back a level, to get at the steps that follow.
        if (Guide().IsHaveGuide(step.first)) Player().NowLevelId.SetValue(level);
    });
}

TEST_F(Tutorials, TheRestComeEvenWhenTheFirstTwoWereCutShort) {
    Start();
    PlayAll([&](Step step) {
        // Just the first two lessons are broken off, and all the others must still arrive and be
        // played to their end.
        if (step.first == FirstGame || step.first == TwoGame) EndTheBattle(true);
    });
}

}  // namespace
