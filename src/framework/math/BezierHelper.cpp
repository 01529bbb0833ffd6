/*
 * Evaluates Bézier curves by repeated linear interpolation and walks a quadratic one by its exact
 * length. The constructor fixes the number of steps; `GetPoint` and `GetNextPoint` then turn a
 * step into a share of the whole length, and `PointOfStep` searches for the parameter at which
 * `LengthUpTo` reaches it.
 */
#include "framework/math/BezierHelper.h"

#include <algorithm>
#include <cmath>

using engine::Vec3;

namespace {

template <class Value>
Value Evaluate(std::vector<Value> controls, float t) {
    // Each round blends neighbours and drops one value: 0, 10, 20 at t = 0.5 become 5, 15 and then
    // 10. An empty list makes `at` throw.
    for (std::size_t count = controls.size(); count > 1; --count) {
        for (std::size_t i = 0; i + 1 < count; ++i) controls[i] = glm::mix(controls[i], controls[i + 1], t);
    }
    return controls.at(0);
}

}  // namespace

float BezierHelper::GetBezier2Value(float startValue, float middleValue, float endValue, float t) {
    return Evaluate<float>({startValue, middleValue, endValue}, t);
}

float BezierHelper::GetBezier2Value(const std::array<float, 3>& values, float t) {
    return GetBezier2Value(values[0], values[1], values[2], t);
}

Vec3 BezierHelper::GetBezier2Value(Vec3 start, Vec3 middle, Vec3 end, float t) {
    return Evaluate<Vec3>({start, middle, end}, t);
}

float BezierHelper::GetBezierValue(const std::vector<float>& arr, float t) {
    return Evaluate(arr, t);
}

Vec3 BezierHelper::GetBezierVector3(const std::vector<Vec3>& points, float t) {
    return Evaluate(points, t);
}

Vec3 BezierHelper::GetBezierVector3(std::vector<Vec3>& list, Vec3 targetPos, float t) {
    list.push_back(targetPos);
    return Evaluate(list, t);
}

std::vector<int> BezierHelper::GetYangHui(int length) {
    std::vector<int> row;
    while (std::ssize(row) < length) {
        // Runs from the back so that each sum still reads its old left neighbour: 1 2 1 becomes 1
        // 3 3, and the push adds the closing 1.
        for (std::size_t i = row.size(); i > 1; --i) row[i - 1] += row[i - 2];
        row.push_back(1);
    }
    return row;
}

Vec3 BezierHelper::GetBezierCurAngle(Vec3 curPos, Vec3 nextPos) {
    return curPos + engine::Normalized(nextPos - curPos);
}

// `_vector3s` must stay declared before `_speed`, because `LengthUpTo` reads it here. The cast
// cuts: a length of 10.3 at 2 steps per unit gives 20.
BezierHelper::BezierHelper(Vec3 p0, Vec3 p1, Vec3 p2, int speed, float alwaysSpeed)
    : _vector3s{p0, p1, p2}, _speed(alwaysSpeed == -1 ? speed : static_cast<int>(LengthUpTo(1) * alwaysSpeed)) {}

Vec3 BezierHelper::GetPoint() {
    const Vec3 point = PointOfStep(_index);
    // With 4 steps, `IsEnd` holds after the fourth call, and the fifth and later calls return the
    // end point.
    if (!IsEnd()) ++_index;
    return point;
}

Vec3 BezierHelper::GetNextPoint() const {
    return PointOfStep(_index + 1);
}

float BezierHelper::GetDis() const {
    float length = 0;
    for (std::size_t i = 1; i < _vector3s.size(); ++i) length += glm::distance(_vector3s[i - 1], _vector3s[i]);
    return length;
}

/// The speed along the curve is 2·|a·t + b|. Split b into its parts along and across a, and the length is the integral
/// of a hyperbola, which has a value for straight curves too.
double BezierHelper::LengthUpTo(double t) const {
    constexpr double kNegligible = 1e-9;
    const glm::dvec3 a = _vector3s[0] - 2.f * _vector3s[1] + _vector3s[2];
    const glm::dvec3 b = _vector3s[1] - _vector3s[0];
    const double bend = glm::length(a);
    // Evenly spaced control points on a line give a constant speed, and dividing by `bend` would
    // fail.
    if (bend < kNegligible) return 2 * glm::length(b) * t;
    const double along = glm::dot(a, b) / bend;
    const double across = glm::length(glm::cross(a, b)) / bend;
    const auto integral = [across](double x) {
        // The factor 2 of the speed is already contained. The second term vanishes with `across`,
        // where its quotient would divide by zero.
        return x * std::hypot(x, across) + (across < kNegligible ? 0 : across * across * std::asinh(x / across));
    };
    return (integral(along + bend * t) - integral(along)) / bend;
}

/// Finds the parameter by halving, which also works where the curve comes to a stand.
Vec3 BezierHelper::PointOfStep(int step) const {
    constexpr int kHalvings = 24;
    // Also catches a walk of zero steps, which would divide by zero below.
    if (step >= _speed) return _vector3s.back();
    const double length = LengthUpTo(1) * step / _speed;
    double t = 0;
    for (int halving = 1; halving <= kHalvings; ++halving) {
        // Tries 1/2, 1/4, 1/8 and so on, keeping each that does not overshoot, so 0.625 is found
        // as 1/2 + 1/8. This relies on the length never shrinking as the parameter grows.
        const double further = t + std::ldexp(1, -halving);
        if (LengthUpTo(further) <= length) t = further;
    }
    return GetPoint(static_cast<float>(t));
}
