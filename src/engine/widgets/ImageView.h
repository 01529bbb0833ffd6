#pragma once

#include "engine/widgets/Tinted.h"

namespace engine {

struct Picture;

/// A picture of a package, stretched to the widget's size. One with nine-slice borders keeps its corners.
class ImageView : public Tinted {
public:
    /// How a fill amount below 1 shows: narrower, with its ends whole; cut off while filling toward a side; or as the
    /// sector that a clock's hand has swept.
    enum class Fill { Grow, Right, Left, Down, Up, Clock };

    /// The size that the picture was drawn at; zero without one.
    Vec2 SourceSize() const;
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    bool Apply(const Attribute& attribute) override;

protected:
    /// An image that has no size yet takes the picture's.
    void SetPicture(const Picture* picture);
    const Picture* CurrentPicture() const { return _picture; }
    /// Where the picture goes.
    virtual Rect Frame() const { return {{}, Size()}; }
    void Draw(Canvas& canvas) override;

private:
    const Picture* _picture = nullptr;
    Fill _fill = Fill::Grow;
    float _fillAmount = 1;
};

}  // namespace engine
