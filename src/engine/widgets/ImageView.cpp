/*
 * Draws a picture in its frame, whole or as far as the fill amount goes. The amount becomes a
 * narrower width, a cut through the picture or a sector, depending on the fill.
 */
#include "engine/widgets/ImageView.h"

#include "engine/widgets/drawing/Canvas.h"
#include "engine/widgets/layout/Attribute.h"
#include "engine/widgets/layout/Picture.h"

namespace engine {

Vec2 ImageView::SourceSize() const {
    return _picture ? _picture->Size : Vec2(0);
}

void ImageView::SetFillAmount(float amount) {
    // Written so that a NaN fails the comparison and ends as 0, like a negative amount.
    _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void ImageView::SetPicture(const Picture* picture) {
    // Only the pointer is kept, so the picture must outlive its use here.
    _picture = picture;
    if (!HasSize()) SetSize(SourceSize());
}

void ImageView::Draw(Canvas& canvas) {
    const Rect frame = Frame();
    if (!_picture || _fillAmount == 0 || frame.IsEmpty()) return;
    // In fractions of the picture: at an amount of 0.25, `Left` keeps x from 0.75 to 1.
    Rect part{{0, 0}, {1, 1}};
    float width = 1;
    switch (_fill) {
        case Fill::Grow: width = _fillAmount; break;
        case Fill::Right: part.Max.x = _fillAmount; break;
        case Fill::Left: part.Min.x = 1 - _fillAmount; break;
        case Fill::Down: part.Max.y = _fillAmount; break;
        case Fill::Up: part.Min.y = 1 - _fillAmount; break;
        case Fill::Clock: return canvas.DrawSector(*_picture, frame, _fillAmount, Color());
    }
    canvas.DrawPicture(*_picture, frame, width, part, Color());
}

bool ImageView::Apply(const Attribute& attribute) {
    static constexpr AttributeRule<ImageView> kRules[] = {
        {"src", [](ImageView& self, const Attribute& value) { self.SetPicture(value.Picture()); }},
        {"amount", [](ImageView& self, const Attribute& value) { self.SetFillAmount(value.Number()); }},
        {"fill", [](ImageView& self, const Attribute& value) {
             // The names must stay in the order of the enumerators, as the index is cast: "left"
             // is 2, which is `Fill::Left`.
             self._fill = static_cast<Fill>(value.Choice({"grow", "right", "left", "down", "up", "clock"}));
         }}};
    return attribute.ApplyTo(*this, kRules) || Tinted::Apply(attribute);
}

}  // namespace engine
