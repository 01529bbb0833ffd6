#pragma once

#include <stdexcept>
#include <string>

#include "engine/sound/AudioClip.h"
#include "pack/sounds/Recipe.h"

namespace pack {

/// A recipe that cannot be played.
struct RecipeError : std::runtime_error {
    RecipeError(std::string culprit, const std::string& what) : runtime_error(what), Culprit(std::move(culprit)) {}

    std::string Culprit;  ///< A piece of the recipe's text, by which to find the line.
};

/// The same recipe always gives the same clip, which begins and ends in silence.
engine::AudioClip Synthesize(const SoundRecipe& recipe);

}  // namespace pack
