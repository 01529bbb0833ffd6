/*
 * Turns a few way points into a dense smooth path. The constructor pads them at both ends, so that
 * each section has the four points that `Interpolate` blends, and samples at even steps of the
 * parameter, not of length.
 */
#include "framework/math/PointController.h"

#include <algorithm>

#include "engine/core/Log.h"

using engine::Vec3;

namespace {

/// Adds a point beyond each end: the one round the corner on a loop, else the end's neighbour mirrored.
std::vector<Vec3> Padded(std::vector<Vec3> path) {
    const bool isLoop = path.front() == path.back();
    const Vec3 second = path[1];
    const Vec3 lastButOne = path[path.size() - 2];
    path.push_back(isLoop ? second : 2.f * path.back() - lastButOne);
    path.insert(path.begin(), isLoop ? lastButOne : 2.f * path.front() - second);
    return path;
}

Vec3 Interpolate(const std::vector<Vec3>& padded, float t) {
    const int sections = static_cast<int>(padded.size()) - 3;
    // Four way points are padded to six and make 3 sections: t = 0.5 falls in section 1 with u =
    // 0.5. The limit keeps t = 1 in the last section, with u = 1.
    const int section = std::min(static_cast<int>(t * sections), sections - 1);
    const float u = t * sections - section;
    const Vec3 a = padded[section], b = padded[section + 1], c = padded[section + 2], d = padded[section + 3];
    return 0.5f * ((((3.f * (b - c) + d - a) * u + (2.f * a - 5.f * b + 4.f * c - d)) * u + (c - a)) * u + 2.f * b);
}

}  // namespace

PointController::PointController(const std::vector<Vec3>& path, int pointSize) {
    // Must come first, as `Padded` reads the second point unchecked.
    if (path.size() < 2) engine::Fail("A path needs at least two points");
    const std::vector<Vec3> padded = Padded(path);
    const int count = pointSize * static_cast<int>(path.size());
    for (int sample = 1; sample <= count; ++sample) {
        _vector3s.push_back(Interpolate(padded, static_cast<float>(sample) / count));
    }
}
