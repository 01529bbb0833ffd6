#pragma once

#include <string>

#include "host/LaunchOptions.h"

namespace preview {

/// Where a tour leaves its pictures.
struct TourRequest {
    std::string Folder = "tour";
};

/// Plays the game from a new player's first start, doing what the tutorial shows and winning each level by the cheat,
/// and photographs every window and both views of every level on the way, in the order a player meets them. The
/// pictures are numbered, so that a folder listing is the order of play. Answers the program's exit code.
int Run(const TourRequest& request, const host::LaunchOptions& options);

}  // namespace preview
