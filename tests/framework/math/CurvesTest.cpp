/*
 * Checks the curve helpers by the points they produce: even spacing along a Bezier curve, its
 * weights, and a smooth path through given points.
 */
#include <gmock/gmock.h>

#include "framework/math/BezierHelper.h"
#include "framework/math/MathHelper.h"
#include "framework/math/PointController.h"

using engine::Vec3;

namespace {

TEST(Bezier, WalksBentAndStraightCurvesInEqualSteps) {
    const Vec3 end(10, 0, 0);
    // In turn a bent curve, a straight one with its middle point centred, one with it off centre,
    // and one with it on the start.
    for (const Vec3 middle : {Vec3(1, 4, 2), Vec3(5, 0, 0), Vec3(1, 0, 0), Vec3(0)}) {
        BezierHelper walk(Vec3(0), middle, end, 20);
        Vec3 last = walk.GetPoint();
        EXPECT_NEAR(glm::length(last), 0, 1e-4);
        // GetPoint moves on with each call, so this is the distance between the first two points.
        const float stride = glm::length(walk.GetPoint() - last);
        while (!walk.IsEnd()) {
            const Vec3 next = walk.GetNextPoint();
            EXPECT_NEAR(glm::distance(walk.GetPoint(), next), stride, 0.01);
        }
        // Once at its end the walk keeps returning the exact end point.
        EXPECT_EQ(walk.GetPoint(), end);
        EXPECT_EQ(walk.GetPoint(), end);
    }
    // A curve of no length must still give its point.
    EXPECT_EQ(BezierHelper(end, end, end, 5, 2).GetPoint(), end);
}

TEST(Bezier, WeighsItsPointsByPascalsTriangle) {
    EXPECT_THAT(BezierHelper::GetYangHui(4), testing::ElementsAre(1, 3, 3, 1));
    // The weights at 0.5 are 1, 3, 3 and 1 eighths: (3 * 8 + 80) / 8 = 13.
    EXPECT_FLOAT_EQ(BezierHelper::GetBezierValue({0, 8, 0, 80}, 0.5f), 13);
}

TEST(SmoothPath, PassesThroughItsPointsAndClosesWithoutACorner) {
    const std::vector<Vec3> line = PointController({Vec3(0), Vec3(10, 0, 0)}, 5).Points();
    ASSERT_EQ(line.size(), 10u);
    // Two points at 5 each give 10 results, which run from x = 1 to x = 10; the start itself is
    // not among them.
    for (int index = 0; index < 10; ++index) EXPECT_NEAR(line[index].x, index + 1, 1e-4);

    const std::vector<Vec3> loop =
        PointController({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}}, 40).Points();
    // 200 results over four segments make 50 per segment, so index 49 is the end of the first.
    EXPECT_EQ(loop[49], Vec3(0, 0, 1));
    // Compares the last step with the step across the seam; 0.99 allows a bend of about 8 degrees.
    EXPECT_GT(glm::dot(MathHelper::ToDir(loop[198], loop[199], true), MathHelper::ToDir(loop[199], loop[0], true)),
              0.99);
}

}  // namespace
