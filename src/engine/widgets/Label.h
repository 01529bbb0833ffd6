#pragma once

#include "engine/widgets/Tinted.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

/// A text in a box, which shrinks to fit it. It may hold "[color=#RRGGBB]…[/color]" and "[url=address]…[/url]".
class Label : public Tinted {
public:
    Label() { FillParent(); }

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetFontSize(float size);
    void SetOutline(float width, engine::Color color);

    /// False when the text spills out of its box even when shrunk, has a word cut in two, or lacks a glyph.
    bool Fits() { return Layout().Fits(); }
    /// The room that the text takes.
    Vec2 TextSize() { return Layout().Extent(); }

    Widget* HitTest(Vec2 point) override;
    bool Apply(const Attribute& attribute) override;

    Event<const std::string&> LinkTapped;

protected:
    const TextLayout& Layout();
    /// Has the text laid out again when it is next needed.
    void Invalidate();
    /// What is shown.
    virtual RichText Content() const { return ParseMarkup(_text); }
    void OnUpdate() override;
    void OnResized() override;
    void OnTap(Widget& pressed, const Touch& touch) override;
    void Draw(Canvas& canvas) override;

private:
    std::string _text;
    std::string _font;
    TextFormat _format;
    TextLayout _layout;
    int _fontsRevision = -1;  ///< Of the layout; -1 when there is none.
    engine::Color _outlineColor = kBlack;
    engine::Color _shadowColor = kBlack;
    float _outline = 0;
    Vec2 _shadow{};
};

}  // namespace engine
