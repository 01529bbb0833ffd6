/*
 * Turns the child labels into segments once, when built, then lets a timer push the arrow to and
 * fro over them, and reads the multiplier from wherever the arrow stands, even after a stop.
 */
#include "battle/windows/MultiplierStrip.h"

#include "engine/widgets/Label.h"
#include "framework/text/Parse.h"
#include "framework/timers/TimerService.h"

using namespace engine;
using namespace Pellory;

namespace {

constexpr float kMoveSpeed = 8;

}  // namespace

void MultiplierStrip::OnBuilt() {
    Image_Arrows = Get("Image_Arrows");
    defaultPos = Image_Arrows->Position();
    for (int index = 1; index < ChildCount() - 1; ++index) {
        const Label& label = Child(index).As<Label>();
        // Cuts the text at its first digit, so "×3" gives 3; a label without a digit would make
        // substr throw.
        const std::string digits = label.Text().substr(label.Text().find_first_of("0123456789"));
        _segments.push_back({std::trunc(label.Position().x), Parse<int>(digits)});
    }
}

void MultiplierStrip::Rewind() {
    Stop();
    Image_Arrows->SetPosition(defaultPos);
    dirction = kMoveSpeed;
}

void MultiplierStrip::Start(Action onMove) {
    constexpr float kLongestSweep = 3600, kTickSeconds = 0.02f;
    Stop();
    _sweep = TimerService::Instance().Decrease(kLongestSweep, nullptr, kTickSeconds, [this, onMove] {
        // Moving first lets `onMove` read the multiplier of the new position.
        MoveArrow();
        onMove();
        return false;
    });
}

void MultiplierStrip::Stop() {
    if (_sweep) _sweep->SetTerminate(true);
}

void MultiplierStrip::MoveArrow() {
    constexpr float kLeftTurn = 10, kRightTurn = 474;
    const float x = Image_Arrows->Position().x;
    // Going right, the arrow still steps from 474 to 482, and turns only on the next tick, back to
    // 474.
    if (x < kLeftTurn) dirction = kMoveSpeed;
    if (x > kRightTurn) dirction = -kMoveSpeed;
    Image_Arrows->SetX(x + dirction);
}

int MultiplierStrip::GetRewardMutiple() const {
    constexpr int kBeyondTheStrip = 2;
    for (const Segment& segment : _segments) {
        // Relies on the segments running from left to right. An arrow exactly on an edge counts
        // for the next segment.
        if (segment.RightEdge > Image_Arrows->Position().x) return segment.Multiplier;
    }
    return kBeyondTheStrip;
}
