#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/LaunchOptions.h"

namespace preview {

/// What to draw and from where. Templates without a place of their own stand in a row.
struct Request {
    std::vector<std::string> Templates;
    std::string Picture = "preview.png";
    std::array<float, 3> Look{0, 1, 0};
    std::array<float, 2> Angles{30, 0};
    float Distance = 14;
    float FieldOfView = 25;
    std::vector<int> Frames{1};
    std::string Ground = "#9ADB6B";
    std::vector<std::string> Properties;
};

/// Writes the picture and answers the program's exit code.
int Run(const Request& request, const host::LaunchOptions& options);

/// Runs the application, writes its pictures at those frames side by side, and answers the exit code.
int Shoot(host::HeadlessHost& host, const std::vector<int>& frames, const std::string& picture);

}  // namespace preview
