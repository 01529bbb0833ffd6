/*
 * Keeps a value and a maximum, and writes them to the child widgets through Refresh after each
 * change and once when built.
 */
#include "engine/widgets/ProgressBar.h"

#include <fmt/core.h>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Attribute.h"

namespace engine {

void ProgressBar::SetValue(double value) {
    _value = value;
    Refresh();
}

void ProgressBar::SetMax(double max) {
    _max = max;
    Refresh();
}

void ProgressBar::Refresh() {
    // A maximum of zero or less gives an empty bar instead of a division by zero.
    const double fraction = _max > 0 ? std::clamp(_value / _max, 0.0, 1.0) : 0;
    Get<ImageView>("bar").SetFillAmount(static_cast<float>(fraction));
    if (Label* title = Find<Label>("title")) {
        // The percentage comes from the clamped fraction, the plain numbers do not: 150 of 100
        // shows as "100%" or "150/100".
        title->SetText(_showsPercent ? fmt::format("{:.0f}%", fraction * 100)
                                     : fmt::format("{:.0f}/{:.0f}", _value, _max));
    }
}

bool ProgressBar::Apply(const Attribute& attribute) {
    static constexpr AttributeRule<ProgressBar> kRules[] = {
        {"value", [](ProgressBar& self, const Attribute& value) { self._value = value.Number(); }},
        {"max", [](ProgressBar& self, const Attribute& value) { self._max = value.Number(); }},
        {"percent", [](ProgressBar& self, const Attribute& value) { self._showsPercent = value.Flag(); }}};
    if (!attribute.ApplyTo(*this, kRules)) return Container::Apply(attribute);
    Refresh();
    return true;
}

}  // namespace engine
