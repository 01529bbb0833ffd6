#pragma once

#include <array>
#include <optional>

#include "ui/BaseUi.h"
#include "ui/ports/Spotlight.h"

/// The tutorial's overlay: a frame that darkens all but one control, a hand that shows a drag or a swipe, and a blocker
/// that stops every touch. It closes when it shows none of them.
///
/// A frame never traps the player: it steps aside while its control is hidden or covered, and goes with that control's
/// window.
class UIGuideController : public BaseClass::BaseUi, public Spotlight {
public:
    /// The open overlay, or null.
    static UIGuideController* Instance();
    static UIGuideController& Open();

    /// Frames a control until the player taps it.
    void ShowMask(engine::Widget& target, MaskType maskType, bool animate, engine::Action complete,
                  engine::Action clickAction);
    void ShowMask(engine::Widget& target, float seconds, MaskType maskType, engine::Action complete) override;
    void HideMask();
    void UseObstruct(bool isUp);
    /// Runs the hand from one point of the world to another, again and again.
    void ShowHand(engine::Vec3 start, engine::Vec3 end);
    void CloseHand();

    /// False while all it has is a frame that has stepped aside.
    bool IsInTheWay() const { return _gesture || Obstruct->IsVisible() || Com_Mask->IsOnScreen(); }
    /// The control that the player is asked to tap at this moment, or null.
    engine::Widget* FramedControl() const;
    /// The start and the end of the hand's way in the root's units, while it runs.
    std::optional<std::array<engine::Vec2, 2>> HandPath() const;
    /// In units of the interface per second, for a way of so many units of the world.
    static float HandSpeed(float worldDistance);

    void ClosePanel() override;

protected:
    void GetAllComponent() override;
    void OnUpdate() override;

private:
    struct Frame {
        engine::Ref<engine::Widget> Target;
        MaskType Shape = MaskType::Box;
        float Progress = 0;  ///< Of the hole's way from the whole screen to the target.
        std::optional<engine::Handler<>> OnTapped;
    };
    struct Gesture {
        engine::Vec3 Start{};
        engine::Vec3 End{};
        float Travelled = 0;
    };

    void SetMask(engine::Widget& target, MaskType maskType);
    void CloseIn(engine::Action arrived);
    void AwaitTap(engine::Action clickAction);
    void DropFrame();
    void PlaceFrame();
    bool IsWithinReach(const engine::Widget& target);
    void MoveHand(float seconds);
    void CloseWhenIdle();

    engine::Ref<engine::Widget> Obstruct;
    engine::Ref<engine::Container> Com_Mask;
    std::optional<Frame> _frame;
    std::optional<Gesture> _gesture;
};
