#pragma once

#include "engine/widgets/Container.h"

namespace engine {

/// A component that squashes under the finger. Its controller "selected", if it has one, is on page 1 while the
/// button is selected; a toggle button changes that state with every tap, before `Tapped` is raised.
class Button : public Container {
public:
    Button() { SetSolid(true); }

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);

    bool IsControl() const override { return true; }
    bool Apply(const Attribute& attribute) override;

protected:
    void OnUpdate() override;
    void OnTap(Widget& pressed, const Touch& touch) override;
    void Draw(Canvas& canvas) override;

private:
    bool Answers(const Widget* pressed) const;

    float _squash = 0.92f;  ///< Its scale while held.
    float _press = 0;       ///< From 0, at rest, to 1.
    bool _isToggle = false;
    bool _isSelected = false;
};

}  // namespace engine
