#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A widget with a colour: a graph's fill, a picture's tint, a text's letters.
class Tinted : public Widget {
public:
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }

    bool Apply(const Attribute& attribute) override;

private:
    engine::Color _color;
};

}  // namespace engine
