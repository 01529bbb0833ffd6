/*
 * Lays out a text when it is needed and draws it over its shadow and outline. The layout is kept
 * with the revision of the fonts that it was built from, and is built again when the two differ.
 * Changes to the text, the format or the size go through `Invalidate`, which also fits a label
 * that grows.
 */
#include "engine/widgets/Label.h"

#include "engine/core/Application.h"
#include "engine/widgets/Packages.h"
#include "engine/widgets/drawing/Canvas.h"
#include "engine/widgets/layout/Attribute.h"
#include "engine/widgets/text/Fonts.h"

namespace engine {

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Label::SetFontSize(float size) {
    _format.FontSize = size;
    Invalidate();
}

// The outline is drawn from the finished layout and is no part of it, so nothing is invalidated.
void Label::SetOutline(float width, engine::Color color) {
    _outline = width;
    _outlineColor = color;
}

const TextLayout& Label::Layout() {
    Fonts& fonts = Shared<Fonts>();
    if (_fontsRevision != fonts.Revision()) {
        _layout = TextLayout(Content(), fonts.Find(_font), _format, Size());
        // Asked for again after the build, so that a revision raised meanwhile does not make the
        // new layout stale at once.
        _fontsRevision = fonts.Revision();
    }
    return _layout;
}

void Label::Invalidate() {
    // No longer matches the fonts' revision, so the next `Layout` builds anew. It is set before
    // the text is measured, or an old layout could be used.
    _fontsRevision = -1;
    // Rounded up, so that the text is not short of room: a width of 40.2 becomes 41.
    if (glm::any(_format.Grows)) FitTo(glm::ceil(TextSize()), _format.Grows);
}

void Label::OnUpdate() {
    // Drawing would renew the layout by itself, but a label that grows must also change its size
    // when the fonts do.
    if (_fontsRevision != Shared<Fonts>().Revision()) Invalidate();
}

void Label::OnResized() {
    Invalidate();
}

Widget* Label::HitTest(Vec2 point) {
    // With a listener, a link takes the touch by itself; elsewhere the usual test decides.
    return !LinkTapped.IsEmpty() && Layout().LinkAt(point) ? this : Widget::HitTest(point);
}

void Label::OnTap(Widget&, const Touch& touch) {
    if (LinkTapped.IsEmpty()) return;
    // The link is copied because it lies in the layout, which a handler may replace by setting
    // another text.
    if (const std::string* link = Layout().LinkAt(RootToLocal(touch.Position))) LinkTapped(std::string(*link));
}

void Label::Draw(Canvas& canvas) {
    const TextLayout& layout = Layout();
    // Outline and shadow follow the size that the letters came out at: asked for 40 and laid out
    // at 30, an outline of 4 is drawn as 3.
    const float shrink = layout.FontSize() / _format.FontSize;
    // From back to front: shadow, outline, letters.
    if (_shadow != Vec2(0)) canvas.DrawSilhouette(layout, _outline * shrink, _shadow * shrink, _shadowColor);
    if (_outline > 0) canvas.DrawSilhouette(layout, _outline * shrink, {}, _outlineColor);
    canvas.DrawLetters(layout, Color());
}

bool Label::Apply(const Attribute& attribute) {
    static constexpr AttributeRule<Label> kRules[] = {
        {"font", [](Label& self, const Attribute& value) { self._font = value.Text(); }},
        {"fontSize", [](Label& self, const Attribute& value) { self._format.FontSize = value.Number(); }},
        {"align", [](Label& self, const Attribute& value) { self._format.Align = value.Point(); }},
        {"wrap", [](Label& self, const Attribute& value) { self._format.Wraps = value.Flag(); }},
        {"lineHeight", [](Label& self, const Attribute& value) { self._format.LineHeight = value.Number(); }},
        {"shrink", [](Label& self, const Attribute& value) { self._format.Shrink = value.Number(); }},
        {"outline", [](Label& self, const Attribute& value) { self._outline = value.Number(); }},
        {"outlineColor", [](Label& self, const Attribute& value) { self._outlineColor = value.Color(); }},
        {"shadow", [](Label& self, const Attribute& value) { self._shadow = value.Pair(); }},
        {"shadowColor", [](Label& self, const Attribute& value) { self._shadowColor = value.Color(); }},
        {"grow",
         [](Label& self, const Attribute& value) {
             const int axes = value.Choice({"none", "width", "height", "both"});
             // The index is read as two bits: "width" is 1, "height" is 2, and "both" is 3, which
             // sets the two.
             self._format.Grows = {(axes & 1) != 0, (axes & 2) != 0};
         }},
        {"text",
         [](Label& self, const Attribute& value) {
             // Drops an earlier id, or `FillTexts` would later write over this text.
             self.Data.clear();
             self._text = value.Lines();
         }},
        {"textId", [](Label& self, const Attribute& value) {
             const int id = value.Integer();
             // The id stays in `Data`, where `FillTexts` finds it, even if there is no `TextOf`
             // yet.
             self.Data = value.Text();
             if (const auto& textOf = Shared<Packages>().TextOf) self._text = textOf(id);
         }}};
    if (!attribute.ApplyTo(*this, kRules)) return Tinted::Apply(attribute);
    // The rules write the fields directly, so this one call makes their changes count.
    Invalidate();
    return true;
}

}  // namespace engine
