/*
 * Takes the "color" attribute itself and passes every other name on to `Widget`.
 */
#include "engine/widgets/Tinted.h"

#include "engine/widgets/layout/Attribute.h"

namespace engine {

bool Tinted::Apply(const Attribute& attribute) {
    if (attribute.Name() != "color") return Widget::Apply(attribute);
    _color = attribute.Color();
    return true;
}

}  // namespace engine
