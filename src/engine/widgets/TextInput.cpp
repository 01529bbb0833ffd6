/*
 * Edits a text at its end and draws it with a blinking caret. Typed text and erasures go through
 * the label's `SetText`, and `Changed` is raised after an edit has been made, not after a refused
 * one. What is drawn comes from `Content`, which puts the prompt in place of an empty text.
 */
#include "engine/widgets/TextInput.h"

#include "engine/core/Application.h"
#include "engine/widgets/Stage.h"
#include "engine/widgets/drawing/Canvas.h"
#include "engine/widgets/layout/Attribute.h"

namespace engine {

void TextInput::SetPrompt(std::string prompt) {
    _prompt = std::move(prompt);
    Invalidate();
}

bool TextInput::HasFocus() const {
    return IsOnScreen() && Root()->Finger().Focus() == this;
}

void TextInput::Type(std::string_view text) {
    std::string longer = Text() + std::string(text);
    // The limit counts characters, not bytes, and a piece that would pass it is refused whole: 3
    // characters typed after 498 of 500 change nothing.
    if (DecodeUtf8(longer).size() > _maxLength) return;
    SetText(std::move(longer));
    Changed();
}

void TextInput::Erase() {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the search from the end stops at
    // the byte that begins the last one. In 61 C3 A9 it skips A9, finds C3 and leaves 61.
    const auto last = std::find_if(Text().rbegin(), Text().rend(), [](char byte) { return (byte & 0xC0) != 0x80; });
    if (last == Text().rend()) return;
    SetText({Text().begin(), std::next(last).base()});
    Changed();
}

RichText TextInput::Content() const {
    constexpr float kPromptAlpha = 0.45f;
    RichText content;
    if (Text().empty()) {
        content.Append(DecodeUtf8(_prompt), {Color().WithAlpha(kPromptAlpha)});
    } else {
        content.Append(DecodeUtf8(Text()), {});
    }
    return content;
}

void TextInput::Draw(Canvas& canvas) {
    constexpr float kCaretWidth = 3;
    const TextLayout& layout = Layout();
    canvas.Clip({Vec2(-layout.FontSize() / 4), Size() + layout.FontSize() / 4});
    Label::Draw(canvas);
    // The caret shows during the first half of each second.
    if (!HasFocus() || std::fmod(App().Time.Real, 1.0) > 0.5) return;
    // With an empty text the glyphs are the prompt's, and the caret belongs before them, not
    // after.
    const Vec2 foot = Text().empty() && !layout.Glyphs().empty() ? layout.Glyphs().front().Pen : layout.End();
    const Vec2 top = foot - Vec2(0, layout.FontSize() * TextLayout::kAscent);
    canvas.FillShape({top, top + Vec2(kCaretWidth, layout.FontSize())}, {}, Color());
}

bool TextInput::Apply(const Attribute& attribute) {
    static constexpr AttributeRule<TextInput> kRules[] = {
        {"prompt", [](TextInput& self, const Attribute& value) { self.SetPrompt(value.Lines()); }},
        {"maxLength", [](TextInput& self, const Attribute& value) { self._maxLength = value.Integer(); }}};
    return attribute.ApplyTo(*this, kRules) || Label::Apply(attribute);
}

}  // namespace engine
