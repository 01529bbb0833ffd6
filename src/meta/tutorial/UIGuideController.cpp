/*
 * Draws the tutorial overlay: a shade with a hole around one control, a hand that swipes between
 * two points of the world, and a blocker. SetMask sets up a frame, CloseIn shrinks it onto the
 * control, AwaitTap listens for the tap, and DropFrame undoes all of it. Each update places the
 * frame and the hand anew, so they follow a moving control or camera. The window closes itself
 * once frame, hand and blocker are all gone, so a call that takes one away may close it.
 */
#include "meta/tutorial/UIGuideController.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Graph.h"
#include "engine/widgets/Stage.h"
#include "ui/UIServices.h"

using namespace engine;

namespace {

Vec2 WorldToRoot(Vec3 point) {
    const Vec3 fromBottomLeft = Camera::Main()->WorldToScreenPoint(point);
    const auto height = static_cast<float>(App().Host.ScreenSize().y);
    // Turns the height round, as the stage counts from the top: on a screen 1080 high, a point 200
    // above the bottom lies at 880.
    return Stage::Main().ScreenToRoot({fromBottomLeft.x, height - fromBottomLeft.y});
}

/// For a widget whose pivot, at its centre, is its anchor.
void Place(Widget& widget, Vec2 centre, Vec2 size) {
    widget.SetSize(size);
    widget.SetPosition(centre);
}

/// The control's bounds in `frame`, grown to take in what hangs over one of its edges, such as a tag or a red dot, so
/// that the frame's rim does not cut through it. A glow that spills over two opposite edges is left outside.
Rect FramedBounds(const Widget& control, const Widget& frame) {
    const Rect own = control.BoundsIn(frame);
    Rect framed = own;
    const auto* container = dynamic_cast<const Container*>(&control);
    if (!container) return framed;
    container->ForEachDescendant([&](Widget& part) {
        const Rect bounds = part.BoundsIn(frame);
        if (bounds.IsEmpty() || !part.IsOnScreen()) return;
        // For a control from 0 to 100 across, a glow from -10 to 110 is skipped, while a dot from
        // 90 to 110 widens the frame to 110. The test uses the control's own bounds, so the order
        // of the parts does not matter.
        const bool isHalo = glm::any(glm::lessThan(bounds.Min, own.Min) && glm::greaterThan(bounds.Max, own.Max));
        if (isHalo) return;
        framed = {glm::min(framed.Min, bounds.Min), glm::max(framed.Max, bounds.Max)};
    });
    return framed;
}

}  // namespace

UIGuideController* UIGuideController::Instance() {
    return UIServices::Instance().TryGetOpeningWindow<UIGuideController>(UiEnum::Panel_Guide);
}

UIGuideController& UIGuideController::Open() {
    return UIServices::Instance().Open(UiEnum::Panel_Guide)->As<UIGuideController>();
}

void UIGuideController::GetAllComponent() {
    Obstruct = Get("Obstruct");
    Com_Mask = Get<Container>("Com_Mask");
}

void UIGuideController::ClosePanel() {
    // DropFrame takes the tap handler off a control that may outlive this window. HideMask and
    // CloseHand would not do here, because they can call ClosePanel again.
    DropFrame();
    _gesture.reset();
    ShowChild("Group_Gesture", false);
    Obstruct->SetVisible(false);
    BaseUi::ClosePanel();
}

void UIGuideController::OnUpdate() {
    if (_gesture) MoveHand(DeltaTime());
    if (!_frame) return;
    // A control that is gone or has left the stage ends the mask, as there is nothing left to
    // frame.
    if (_frame->Target && _frame->Target->Root()) {
        PlaceFrame();
    } else {
        HideMask();
    }
}

void UIGuideController::CloseWhenIdle() {
    if (!_frame && !_gesture && !Obstruct->IsVisible()) ClosePanel();
}

void UIGuideController::UseObstruct(bool isUp) {
    Obstruct->SetVisible(isUp);
    CloseWhenIdle();
}

void UIGuideController::ShowMask(Widget& target, MaskType maskType, bool animate, Action complete, Action clickAction) {
    SetMask(target, maskType);
    if (!animate) {
        // Without animation the hole is at the control's size at once. No tap is awaited, so the
        // frame stays until something else removes it.
        _frame->Progress = 1;
        PlaceFrame();
        return InvokeOnce(complete);
    }
    CloseIn([this, complete, clickAction] {
        // Comes before `complete`, which may ask for another frame: the tap handler would then
        // land on the wrong one.
        AwaitTap(clickAction);
        if (complete) complete();
    });
}

void UIGuideController::ShowMask(Widget& target, float seconds, MaskType maskType, Action complete) {
    SetMask(target, maskType);
    CloseIn([this, seconds, complete] {
        // The time counts from the moment the frame has closed in, not from the call.
        After(seconds, [this] { HideMask(); });
        if (complete) complete();
    });
}

void UIGuideController::HideMask() {
    DropFrame();
    CloseWhenIdle();
}

void UIGuideController::SetMask(Widget& target, MaskType maskType) {
    DropFrame();
    _frame = {.Target = target, .Shape = maskType};
    SetPage("Shape", static_cast<int>(maskType));
    // Reversed, the shape is the hole, and the shade covers what lies outside it.
    Com_Mask->SetMask(&Com_Mask->Get<Graph>(maskType == MaskType::Box ? "Mask_Box" : "Mask_Cricle"), /*reversed=*/true);
}

void UIGuideController::CloseIn(Action arrived) {
    constexpr float kSeconds = 0.4f;
    // Keeps taps from the control until the frame has arrived and its handler can be attached.
    Obstruct->SetVisible(true);
    PlaceFrame();
    // The callback uses _frame without a test, which holds because DropFrame cancels this tween
    // before it clears the frame.
    Tween::Start(kSeconds, [this](float progress) { _frame->Progress = progress; })
        .Target(*Com_Mask)
        .WithEase(Ease::QuadOut)
        .IgnoreTimeScale()
        .OnComplete([this, arrived = std::move(arrived)] {
            Obstruct->SetVisible(false);
            PlaceFrame();
            // Last, since it may drop this frame or set up a new one.
            arrived();
        });
}

/// The control's own handlers run first, and may already have asked for the next frame.
void UIGuideController::AwaitTap(Action clickAction) {
    if (!_frame->Target) return;
    _frame->OnTapped = [this, clickAction = std::move(clickAction)] {
        // A frame that the control's own handlers have just asked for is still closing in and has
        // no OnTapped yet, so it stays. Hiding comes before clickAction so that a frame requested
        // there stays too.
        if (_frame && _frame->OnTapped) HideMask();
        if (clickAction) clickAction();
    };
    _frame->Target->Tapped.Add(*_frame->OnTapped);
}

void UIGuideController::DropFrame() {
    if (!_frame) return;
    // A running tween means that CloseIn raised the blocker, and once cancelled it will not lower
    // it. This must be asked before the cancel. Otherwise the blocker may be one that UseObstruct
    // put up, and it is left alone.
    if (Tween::IsTweening(*Com_Mask)) Obstruct->SetVisible(false);
    Tween::Cancel(*Com_Mask);
    if (_frame->Target && _frame->OnTapped) _frame->Target->Tapped.Remove(*_frame->OnTapped);
    _frame.reset();
    ShowChild("Group_Frame", false);
}

void UIGuideController::PlaceFrame() {
    constexpr float kRim = 14, kBeyondTheEdge = 48;
    // A covered control only hides the frame, which shows again as soon as the control can be
    // reached.
    const bool isShown = _frame->Target && IsWithinReach(*_frame->Target);
    ShowChild("Group_Frame", isShown);
    if (!isShown) return;

    const Rect control = FramedBounds(*_frame->Target, *Com_Mask);
    const bool isBox = _frame->Shape == MaskType::Box;
    // The hole starts wide enough to leave the whole screen clear around the control, wherever it stands, so that the
    // shade closes in from the edges instead of falling over part of the screen at once.
    const Vec2 clear = 2.0f * (glm::max(control.Centre(), Com_Mask->Size() - control.Centre()) + kBeyondTheEdge);
    // With a mask of 1000 by 2000 and the control centred at (100, 500), `clear` is 1896 by 3096.
    // A circle takes the diagonal, about 3630, so that it encloses that whole box.
    const Vec2 widest = isBox ? clear : Vec2(glm::length(clear));
    const Vec2 size = glm::mix(widest, control.Size(), _frame->Progress);
    Place(Com_Mask->Get(isBox ? "Mask_Box" : "Mask_Cricle"), control.Centre(), size);
    Place(Get(isBox ? "Image_BoxFake" : "Image_CricleFake"), control.Centre(), size + 2 * kRim);

    // The pointing hand reaches in from the middle of the screen, so that the edge never cuts it off.
    Widget& pointer = Get("Com_Pointer");
    // In a window 1000 wide, a control centred at 800 lies past the 700 limit, so the pointer is
    // mirrored and set a quarter of the control's width to the left. One centred at 300 gets it to
    // the right.
    const Vec2 inward = glm::mix(Vec2(1), Vec2(-1), glm::greaterThan(control.Centre(), Size() * Vec2(0.7f, 0.88f)));
    pointer.SetVisible(_frame->Progress >= 1);
    pointer.SetScale(inward);
    pointer.SetPosition(control.Centre() + inward * control.Size() / 4.0f);
}

/// Whether a tap would reach the control if this overlay were not there.
bool UIGuideController::IsWithinReach(const Widget& target) {
    // Otherwise the hit test could find this overlay instead of what lies beneath it.
    SetTouchable(false);
    const Widget* hit = Stage::Main().HitTest(target.RootBounds().Centre());
    SetTouchable(true);
    return hit && hit->IsWithin(target);
}

Widget* UIGuideController::FramedControl() const {
    // Null while the frame is still closing in, when the blocker keeps taps away from the control.
    return _frame && Com_Mask->IsOnScreen() && !Obstruct->IsVisible() ? _frame->Target.Get() : nullptr;
}

void UIGuideController::ShowHand(Vec3 start, Vec3 end) {
    DropFrame();
    _gesture = {.Start = start, .End = end};
    ShowChild("Group_Gesture", true);
    // Puts the hand at its start now, not at the next update.
    MoveHand(0);
}

void UIGuideController::CloseHand() {
    _gesture.reset();
    ShowChild("Group_Gesture", false);
    CloseWhenIdle();
}

std::optional<std::array<Vec2, 2>> UIGuideController::HandPath() const {
    if (!_gesture) return std::nullopt;
    // Worked out from the world points on each call, so the path stays on the field when the
    // camera moves.
    return std::array{WorldToRoot(_gesture->Start), WorldToRoot(_gesture->End)};
}

float UIGuideController::HandSpeed(float worldDistance) {
    constexpr float kWorldSpeed = 4, kShortestSeconds = 1, kLongestSeconds = 1.5f, kUnitsPerWorldUnit = 50;
    // A distance of 5 takes 1.25 seconds, at a speed of 200. A distance of 2 is held to 1 second,
    // at 100, and one of 12 to 1.5 seconds, at 400.
    const float seconds = std::clamp(worldDistance / kWorldSpeed, kShortestSeconds, kLongestSeconds);
    return worldDistance / seconds * kUnitsPerWorldUnit;
}

void UIGuideController::MoveHand(float seconds) {
    constexpr float kArrivalMargin = 5;
    // Needs a gesture, which both callers make sure of.
    const auto [from, to] = *HandPath();
    const Vec3 way = _gesture->End - _gesture->Start;
    const float length = glm::distance(from, to);
    float& travelled = _gesture->Travelled;
    const float step = HandSpeed(std::hypot(way.x, way.z)) * seconds;
    // Within 5 units of the end the hand jumps back and the swipe repeats: on a path of 200, 196
    // becomes 0. A path shorter than 5 keeps the hand at its start.
    travelled = length - travelled < kArrivalMargin ? 0 : std::min(travelled + step, length);

    Get("Hand").SetPosition(MoveTowards(from, to, travelled));
    Get("Graph_Trail").SetWidth(travelled);
    Widget& line = Get("Group_Way");
    line.SetWidth(length);
    line.SetPosition(from);
    // The line lies along the x axis before it is turned, so a path straight towards greater y
    // gives 90 degrees.
    line.SetRotation(glm::degrees(std::atan2(to.y - from.y, to.x - from.x)));
}
