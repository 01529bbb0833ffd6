#pragma once

#include <string>
#include <vector>

#include "host/LaunchOptions.h"

namespace preview {

/// A component to draw, and what its window's code would have done to it.
struct UiRequest {
    std::string Component;
    std::string Picture = "preview.png";
    std::vector<std::string> Pages;
    std::vector<std::string> Changes;
    std::vector<std::string> Transitions;
    std::vector<int> Frames{60};
    std::string Ground = "#4CC3E6";
};

/// Writes the picture, names the texts that do not fit, and answers the program's exit code.
int Run(const UiRequest& request, const host::LaunchOptions& options);

}  // namespace preview
