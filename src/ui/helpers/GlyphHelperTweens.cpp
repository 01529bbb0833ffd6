/*
 * Describes each stock animation as a list of legs and lets `Play` run them in turn. A leg drives
 * one setter from one value to another; when its tween completes, `Play` calls itself with the
 * legs that remain, and an empty list leads to the caller's `complete`. The widget is held by
 * reference throughout, so it has to outlive the tweens.
 */
#include "engine/core/Application.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "framework/text/Parse.h"
#include "ui/helpers/GlyphHelper.h"

using namespace engine;

namespace {

constexpr float kMiddleX = 375;
constexpr Vec2 kCentre{0.5f};

using Setter = std::function<void(Widget&, float)>;

/// One stretch of an animation: a property of a widget goes from one value to another.
struct Leg {
    Setter Set;
    float From;
    float To;
    float Seconds;
};

void SetUniformScale(Widget& widget, float scale) {
    widget.SetScale(scale);
}

void SetVerticalScale(Widget& widget, float scale) {
    // Keeps the horizontal scale, so the widget unfolds from a line.
    widget.SetScale({widget.Scale().x, scale});
}

float ScreenWidth() {
    return static_cast<float>(App().Host.ScreenSize().x);
}

float BeyondTheScreen() {
    return ScreenWidth() * 1.2f;
}

/// Plays the legs one after another.
void Play(Widget& widget, std::vector<Leg> legs, Action start, Action complete) {
    // The end of the chain, also reached at once when there were no legs to begin with.
    if (legs.empty()) return InvokeOnce(complete);
    // Copied, because the erase below destroys the front element.
    const Leg leg = legs.front();
    legs.erase(legs.begin());
    // Applies the first value right away instead of waiting for the tween's first step. Later legs
    // stay untouched until their turn.
    leg.Set(widget, leg.From);
    // The lambda for completion copies the shortened list, and passes null for `start` so that it
    // runs for the first leg only.
    Tween::Start(leg.Seconds, [leg, &widget](float t) { leg.Set(widget, std::lerp(leg.From, leg.To, t)); })
        .Target(widget)
        .OnStart(std::move(start))
        .OnComplete([legs, complete, &widget] { Play(widget, legs, nullptr, complete); });
}

/// Shows or hides the widget, then runs `action`.
Action WithVisibility(Widget& widget, bool visible, Action action) {
    // The visibility changes first, so `action` already finds the widget in its new state.
    return [=, &widget] {
        widget.SetVisible(visible);
        if (action) action();
    };
}

}  // namespace

void GlyphHelper::DoShowTipAnim(Widget& com, Action complete) {
    com.SetPivot(kCentre, true);
    // The first leg moves only x, so without this the widget would fly in at full height instead
    // of as a flat line.
    SetVerticalScale(com, 0);
    Play(com, {{&Widget::SetX, -BeyondTheScreen(), kMiddleX, 0.5f}, {SetVerticalScale, 0, 1, 0.5f}}, nullptr, complete);
}

void GlyphHelper::DoScaleTipAnim(Widget& com, Action complete) {
    const auto centre = [&com] { com.SetX(ScreenWidth() / 2); };
    // `home` is read while the lambda is made, before `centre` moves the widget, and is restored
    // before the caller's `complete` runs.
    const auto putBack = [&com, home = com.Position(), complete] {
        com.SetPosition(home);
        if (complete) complete();
    };
    Play(com, {{SetVerticalScale, 0, 1, 1}, {&Widget::SetAlpha, com.Alpha(), 0, 0.5f}}, centre, putBack);
}

void GlyphHelper::TextChange(Label& obj, float duration, double endValue, Action start, Action complete) {
    // The starting number is read from the label once, at the call. Going from 100 to 200, a
    // quarter of the way shows "125". The widget argument is unused, since setting a text needs
    // the label itself.
    const auto count = [&obj, from = Pellory::Parse<double>(obj.Text()), endValue](Widget&, double t) {
        obj.SetText(fmt::format("{:.0f}", std::lerp(from, endValue, t)));
    };
    // A duration of zero or less becomes one second.
    Play(obj, {{count, 0, 1, duration > 0 ? duration : 1}}, start, complete);
}

void GlyphHelper::HorizontalMove(Widget& obj, Action start, Action complete, bool dir, float duration) {
    constexpr float kOvershoot = 60;
    // `dir` true enters from the right. On a screen 750 wide the first leg runs from 900 to 375
    // and the second from 315 to 375.
    const float side = dir ? 1 : -1;
    // This is the time of one leg, so the whole move takes twice as long.
    const float seconds = duration == 0 ? 0.2f : duration;
    obj.SetPivot(kCentre, true);
    Play(obj,
         {{&Widget::SetX, side * BeyondTheScreen(), kMiddleX, seconds},
          {&Widget::SetX, ScreenWidth() / 2 - side * kOvershoot, kMiddleX, seconds}},
         start, complete);
}

void GlyphHelper::DoScale(Widget& obj, Action start, Action complete, bool revise) {
    // With `revise` the scale goes 0, 1.4, 1; without it 1, 1.4, 0.
    const float end = revise ? 1 : 0;
    obj.SetPivot(kCentre, true);
    Play(obj, {{SetUniformScale, 1 - end, 1.4f, 0.3f}, {SetUniformScale, 1.4f, end, 0.1f}}, start, complete);
}

void GlyphHelper::DoScaleSeal(Widget& obj, Action start, Action complete) {
    obj.SetPivot(kCentre, true);
    // `Play` sets the scale to 6 at once, so the widget stays hidden until the tween starts and
    // the wrapped `start` shows it.
    obj.SetVisible(false);
    Play(obj, {{SetUniformScale, 6, 1, 0.2f}, {SetUniformScale, 1, 1.05f, 0.1f}, {SetUniformScale, 1.05f, 1, 0.1f}},
         WithVisibility(obj, true, start), complete);
}

void GlyphHelper::DoAlpha(Widget& obj, Action start, Action complete, bool toView) {
    // Only the alpha changes; a faded-out widget still counts as visible.
    const float end = toView ? 1 : 0;
    Play(obj, {{&Widget::SetAlpha, 1 - end, end, 0.5f}}, start, complete);
}

void GlyphHelper::DoMove(Widget& obj, Vec2 startPos, Vec2 endPos, Action start, Action complete) {
    // Positions are not single floats, so this leg runs from 0 to 1 and blends the two points
    // itself.
    const auto travel = [=](Widget& widget, float t) { widget.SetPosition(glm::mix(startPos, endPos, t)); };
    const auto bounce = [](Widget& widget, float scale) {
        widget.SetPivot(kCentre, true);
        widget.SetScale(scale);
    };
    // The widget is hidden before the caller's `complete` runs, which may therefore show it again.
    Play(obj, {{travel, 0, 1, 0.5f}, {bounce, 1, 1.2f, 0.1f}, {bounce, 1.2f, 1, 0.1f}},
         WithVisibility(obj, true, start), WithVisibility(obj, false, complete));
}
