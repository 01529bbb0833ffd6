/*
 * Carries out what the tutorial shows, one gesture at a time. Follow picks the gesture from the
 * overlay or the handbook, and FollowThrough repeats it until neither has the screen.
 */
#include "playtest/Newcomer.h"

#include "meta/tutorial/UIGuideController.h"
#include "ui/UIServices.h"

using namespace engine;

namespace playtest {

bool Newcomer::IsBeingTaught() {
    const UIGuideController* overlay = UIGuideController::Instance();
    return (overlay && overlay->IsInTheWay()) || UIServices::Instance().IsWindowOpen(UiEnum::Panel_HandBook);
}

bool Newcomer::Follow() {
    constexpr const char* kHandbookButton = "Panel_HandBook/Btn_OK";
    if (!IsBeingTaught()) return false;
    const UIGuideController* overlay = UIGuideController::Instance();
    const Widget* framed = overlay ? overlay->FramedControl() : nullptr;
    // A framed control comes before the hand, and the hand before the handbook; one that is
    // covered or still moving is passed over.
    if (framed && Obstacle(*framed).empty() && IsAtRest(*framed)) {
        _game.Down(ScreenBounds(*framed).Centre());
        _game.Up();
    } else if (const auto hand = GameState::Now().hand) {
        _game.Drag(hand->from, hand->to);
    } else if (_game.CanTap(kHandbookButton)) {
        _game.Tap(kHandbookButton);
    } else {
        return false;
    }
    return true;
}

void Newcomer::FollowThrough(double seconds) {
    const double deadline = App().Time.Frame + seconds * _game.Host.Options.FramesPerSecond;
    while (IsBeingTaught()) {
        if (App().Time.Frame > deadline) Fail("the tutorial {} does not let go", GameState::Now().tutorial);
        // Without this step no frame would pass while nothing is asked, and the deadline would
        // never come.
        if (!Follow()) _game.Step();
    }
}

}  // namespace playtest
