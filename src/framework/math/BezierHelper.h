#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

/// Evaluates Bézier curves of any degree, and walks a quadratic one in steps of equal length.
class BezierHelper {
    using Vec3 = engine::Vec3;

public:
    static float GetBezier2Value(float startValue, float middleValue, float endValue, float t);
    static float GetBezier2Value(const std::array<float, 3>& values, float t);
    static Vec3 GetBezier2Value(Vec3 start, Vec3 middle, Vec3 end, float t);
    static float GetBezierValue(const std::vector<float>& arr, float t);
    static Vec3 GetBezierVector3(const std::vector<Vec3>& points, float t);
    /// Appends `targetPos` to the caller's list first.
    static Vec3 GetBezierVector3(std::vector<Vec3>& list, Vec3 targetPos, float t);
    /// The row of Pascal's triangle that has `length` numbers.
    static std::vector<int> GetYangHui(int length);
    /// `curPos` moved one unit toward `nextPos`.
    static Vec3 GetBezierCurAngle(Vec3 curPos, Vec3 nextPos);

    /// A walk of `speed` steps, or of `alwaysSpeed` steps for each unit of length when that is given.
    BezierHelper(Vec3 p0, Vec3 p1, Vec3 p2, int speed, float alwaysSpeed = -1);
    /// The point of the present step, after which the walk moves on.
    Vec3 GetPoint();
    /// The point one step further, without moving on.
    Vec3 GetNextPoint() const;
    bool IsEnd() const { return _index == _speed; }

    explicit BezierHelper(std::vector<Vec3> vector3s) : _vector3s(std::move(vector3s)) {}
    Vec3 GetPoint(float t) const { return GetBezierVector3(_vector3s, t); }
    /// The length of the straight lines from one control point to the next.
    float GetDis() const;
    /// The step of the parameter that covers about `speed` units.
    float CountTempValue(float speed) const { return speed / GetDis(); }

private:
    double LengthUpTo(double t) const;
    Vec3 PointOfStep(int step) const;

    std::vector<Vec3> _vector3s;
    int _speed = 0;
    int _index = 0;
};
