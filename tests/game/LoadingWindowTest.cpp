/*
 * Steps the game by hand and checks how the loading bar follows its target and when the window
 * closes.
 */
#include "engine/widgets/ProgressBar.h"
#include "game/UILoadingController.h"
#include "harness/PlayTest.h"
#include "ui/UIServices.h"

using namespace engine;

namespace {

/// A new player's start, held at the terms, so that only the test moves the bar.
class LoadingWindow : public PlayTest {
protected:
    LoadingWindow() {
        Launch();
        AwaitWindow(UiEnum::Panel_Privacy);
    }

    // Needs Panel_Loading to be open, as the result is dereferenced at once; after the closing
    // step the test asks IsOpen() instead.
    static UILoadingController& Loading() {
        return *UIServices::Instance().GetOpeningWindow<UILoadingController>(UiEnum::Panel_Loading);
    }
    static double Bar() { return Loading().Get<ProgressBar>("Pro_Loading").Value(); }
};

TEST_F(LoadingWindow, CreepsTowardItsTargetAndNeverBack) {
    EXPECT_EQ(Bar(), 0);
    Loading().SetLoadingResult(30);
    // The bar gains 1.5 a step: 10 steps give 15, the next 10 reach 30 and the last 10 add
    // nothing.
    Game.Step(10);
    EXPECT_DOUBLE_EQ(Bar(), 15);
    Game.Step(20);
    EXPECT_DOUBLE_EQ(Bar(), 30) << "it stops once it has reached its target";
    Loading().SetLoadingResult(10);
    Game.Step(5);
    EXPECT_DOUBLE_EQ(Bar(), 30);
}

TEST_F(LoadingWindow, ClosesOnlyOnceTheBarIsFull) {
    Loading().SetLoadingResult(UILoadingController::kFull);
    // 66 steps of 1.5 give 99 and the 67th gives 100.5; completion and closing then take one more
    // step each.
    Game.Step(66);
    EXPECT_DOUBLE_EQ(Bar(), 99);
    EXPECT_FALSE(Loading().WaitComplete());
    Game.Step();
    EXPECT_DOUBLE_EQ(Bar(), 100.5);
    EXPECT_FALSE(Loading().WaitComplete()) << "it learns that it is full at its next update";
    Game.Step();
    EXPECT_TRUE(Loading().WaitComplete());
    Game.Step();
    EXPECT_FALSE(IsOpen(UiEnum::Panel_Loading));
}

}  // namespace
