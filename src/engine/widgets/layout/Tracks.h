#pragma once

#include <vector>

#include <pugixml.hpp>

#include "engine/widgets/Container.h"

namespace engine {

class Package;

/// What one element inside a <transition> of `owner` describes: a track for each of its targets.
std::vector<Transition::Track> ReadTracks(pugi::xml_node element, Package& package, Container& owner);

}  // namespace engine
