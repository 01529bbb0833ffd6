/*
 * Turns a layer's name into its number through a small fixed table; the match is exact, so "UI"
 * gives 5 but "ui" throws.
 */
#include "engine/scene/Layers.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

int NameToLayer(std::string_view name) {
    constexpr std::pair<std::string_view, int> kLayers[] = {
        {"Default", 0}, {"UI", 5},    {"Role", 8},     {"Build", 9},
        {"Floor", 10},  {"Line", 11}, {"Barrier", 12}, {"Grid", 13},
    };
    for (const auto& [known, layer] : kLayers) {
        if (known == name) return layer;
    }
    Fail("There is no layer named \"{}\"", name);
}

}  // namespace engine
