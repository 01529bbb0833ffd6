/*
 * Runs a fill and its number towards a new amount, one `Step` per frame. `RunTo` sets the targets
 * and decides separately for bar and number whether they run or jump, so one can still be moving
 * when the other has arrived. `Bind` must come first.
 */
#include "meta/achievements/ExperienceBar.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kBarStep = 20;
/// Bar and number jump the last of the way.
constexpr float kSnap = 2;

}  // namespace

void ExperienceBar::Bind(Widget& fill, Label& number) {
    _fill = fill;
    _number = number;
    // The width at this moment counts as a full bar, so the fill must not have been shortened yet.
    _fullWidth = fill.Width();
}

void ExperienceBar::Show(int exp, int need) {
    RunTo(exp, need);
    // `RunTo` may have started a run; clearing both flags turns it into a jump.
    onChnageBar = onChageBoxPlanValue = false;
    SetWidth(targetWidth);
    SetNumber(static_cast<float>(exp));
}

void ExperienceBar::RunTo(int exp, int need) {
    constexpr float kSlowestCount = 1, kFastestCount = 3;
    _exp = exp;
    _need = need;
    const auto target = static_cast<float>(exp);
    // A need of 0 is taken as 1 to avoid dividing by zero, and surplus experience stops at the
    // full width. With a full width of 400, 30 of 100 gives 120.
    targetWidth = _fullWidth * std::clamp(target / static_cast<float>(std::max(need, 1)), 0.0f, 1.0f);
    onChnageBar = targetWidth > _fill->Width();
    if (!onChnageBar) SetWidth(targetWidth);

    onChageBoxPlanValue = target > _shown;
    if (!onChageBoxPlanValue) SetNumber(target);
    _numberStep = (target - _shown) / kBarStep;
    // When the number runs alone, its step is kept between 1 and 3 a frame. Beside a running bar
    // it is a twentieth of the distance.
    if (!onChnageBar) _numberStep = std::clamp(_numberStep, kSlowestCount, kFastestCount);
}

bool ExperienceBar::Step() {
    if (onChageBoxPlanValue) {
        const auto target = static_cast<float>(_exp);
        const float next = MoveTowards(_shown, target, _numberStep);
        // Ends the run within 2 of the target, or when the step no longer moves the number.
        onChageBoxPlanValue = target - next > kSnap && next > _shown;
        SetNumber(onChageBoxPlanValue ? next : target);
    }
    if (!onChnageBar) return false;
    const float next = MoveTowards(_fill->Width(), targetWidth, kBarStep);
    onChnageBar = targetWidth - next > kSnap;
    SetWidth(onChnageBar ? next : targetWidth);
    return !onChnageBar;
}

Vec2 ExperienceBar::Front() const {
    return _fill->LocalToRoot({_fill->Width(), _fill->Height() / 2});
}

void ExperienceBar::SetWidth(float width) {
    _fill->SetWidth(width);
    _fill->SetVisible(width > 0);
}

void ExperienceBar::SetNumber(float shown) {
    _shown = shown;
    _number->SetText(fmt::format("{:.0f}/{}", shown, _need));
}
