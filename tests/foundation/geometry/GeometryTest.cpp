/*
 * Checks the geometry helpers with inputs whose answers can be worked out by hand: range and
 * intersection tests, point sets, ballistic launches, path sampling, walkable ground and curves.
 * Many functions return a status and write their result through a reference, so the tests preload
 * that variable to see whether a failure touches it. Edge cases such as parallel lines, zero
 * lengths and empty lists have defined results that callers may depend on. The walkable tests need
 * a mesh, which is built partway through.
 */
#include "foundation/geometry/BezierHelper.h"
#include "foundation/geometry/GeoUtil.h"
#include "foundation/geometry/NavMeshUtil.h"
#include "foundation/geometry/ProjectileUtil.h"

#include "support/EngineTest.h"
#include "support/RampIsland.h"

namespace ostrabay {
namespace {

using namespace GeoUtil;

TEST(GeoUtilTest, RangeTests) {
    // The result is the sign of distance against range: 0 on the boundary, 1 beyond it, -1 within
    // it.
    EXPECT_EQ(DistanceCompare(Vec3(0), Vec3(3, 0, 0), 3.f), 0);
    EXPECT_EQ(DistanceCompare(Vec3(0), Vec3(3, 0, 0), 2.9f), 1);
    EXPECT_EQ(DistanceCompare(Vec3(0), Vec3(3, 0, 0), 3.1f), -1);
    // A distance of 0 is beyond a negative range. Comparing squares alone would get this wrong, as
    // 0 is less than 1.
    EXPECT_EQ(DistanceCompare(Vec3(0), Vec3(0), -1.f), 1);
    EXPECT_EQ(DistanceCompare(Vec2(0), Vec2(0, 1), 2.f), -1);
    // The extra argument limits height separately: 10 up exceeds 5 even though the range is 100.
    // In the next case height stays out of the distance, so (1, 4, 0) lies exactly at range 1.
    EXPECT_EQ(DistanceCompare(Vec3(0), Vec3(0, 10, 0), 100.f, 5.f), 1);
    EXPECT_EQ(DistanceCompare(Vec3(0), Vec3(1, 4, 0), 1.f, 5.f), 0);
    EXPECT_TRUE(IsCloser(Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)));
    // Compares the first length with the second times the ratio: 2 against 1 * 2 is equal, 3 is
    // more.
    EXPECT_EQ(MagnitudeRatioCompare(Vec3(2, 0, 0), Vec3(1, 0, 0), 2), 0);
    EXPECT_EQ(MagnitudeRatioCompare(Vec3(3, 0, 0), Vec3(1, 0, 0), 2), 1);
}

TEST(GeoUtilTest, SegmentsAndLines) {
    Vec2 at(9);
    EXPECT_TRUE(LineIntersection(Vec2(0, 0), Vec2(1, 1), Vec2(0, 1), Vec2(1, 0), at));
    EXPECT_EQ(at, Vec2(0.5f, 0.5f));
    // Touching at a shared end point counts as an intersection.
    EXPECT_TRUE(LineIntersection(Vec2(0, 0), Vec2(1, 0), Vec2(1, 0), Vec2(1, 1), at));
    EXPECT_EQ(at, Vec2(1, 0));
    // A fresh marker shows that the three failures below leave the output alone: parallel
    // segments, overlapping ones on the same line, and lines that would meet only past the first
    // segment's end.
    at = Vec2(9);
    EXPECT_FALSE(LineIntersection(Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1), at));
    EXPECT_FALSE(LineIntersection(Vec2(0, 0), Vec2(2, 0), Vec2(1, 0), Vec2(3, 0), at));
    EXPECT_FALSE(LineIntersection(Vec2(0, 0), Vec2(1, 1), Vec2(2, 0), Vec2(3, -5), at));
    EXPECT_EQ(at, Vec2(9));

    EXPECT_EQ(NearestPointOnFiniteLine(Vec3(0), Vec3(2, 0, 0), Vec3(5, 1, 0)), Vec3(2, 0, 0));
    EXPECT_EQ(NearestPointOnFiniteLine(Vec3(0), Vec3(2, 0, 0), Vec3(-5, 1, 0)), Vec3(0));
    // Both ends coincide, so there is no direction to project on, and the single point is
    // returned.
    EXPECT_EQ(NearestPointOnFiniteLine(Vec3(1), Vec3(1), Vec3(5)), Vec3(1));
    // The line is endless here: the point lies past the second end at x = 2, yet its distance is
    // the perpendicular 1.
    EXPECT_FLOAT_EQ(DistancePointToLine(Vec3(5, 1, 0), Vec3(0), Vec3(2, 0, 0)), 1);

    Vec3 point(9);
    EXPECT_TRUE(LinePlaneIntersection(Vec3(0, 5, 0), Vec3(0, -2, 0), Vec3(0), Vec3(0, 1, 0), point));
    EXPECT_EQ(point, Vec3(0));
    // Both parallel cases return false but do write the output: the starting point when the line
    // lies in the plane, zero when it does not.
    EXPECT_FALSE(LinePlaneIntersection(Vec3(1, 0, 1), Vec3(1, 0, 0), Vec3(0), Vec3(0, 1, 0), point));
    EXPECT_EQ(point, Vec3(1, 0, 1));
    EXPECT_FALSE(LinePlaneIntersection(Vec3(1, 2, 1), Vec3(1, 0, 0), Vec3(0), Vec3(0, 1, 0), point));
    EXPECT_EQ(point, Vec3(0));
    // The normal has length 2 and the result is still exact, so callers need not normalise it.
    EXPECT_TRUE(PointShadowOnPlane(Vec3(3, 4, 5), Vec3(0), Vec3(0, 2, 0), point));
    EXPECT_EQ(point, Vec3(3, 0, 5));
}

TEST(GeoUtilTest, ShapesAndPointSets) {
    // The third argument is half the size, measured from the centre, and the faces count as
    // inside. A negative size works like a positive one.
    EXPECT_TRUE(IsPointInsideBox(Vec3(1, 1, 1), Vec3(0), Vec3(1)));
    EXPECT_TRUE(IsPointInsideBox(Vec3(0.5f), Vec3(0), Vec3(-1)));
    EXPECT_FALSE(IsPointInsideBox(Vec3(1.1f, 0, 0), Vec3(0), Vec3(1)));
    EXPECT_TRUE(IsPointInsideBoxMinMax(Vec3(1), Vec3(2), Vec3(0)));

    LogCapture log;
    const std::vector<Vec3> square = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    // Height is ignored: the point at y = 7 is inside because only x and z are compared.
    EXPECT_TRUE(IsPointInPolygon(Vec3(0.5f, 7, 0.5f), square));
    EXPECT_FALSE(IsPointInPolygon(Vec3(1.5f, 0, 0.5f), square));
    EXPECT_FALSE(IsPointInPolygon(Vec3(0.5f), std::span(square).first(2)));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("A polygon must have at least 3 vertices.")));

    const std::vector<Vec3> points = {{0, 0, 0}, {4, 0, 0}, {0, 0, 3}, {1, 0, 1}};
    std::vector<Vec3> moved;
    for (const Vec3& p : points)
        moved.push_back(p + Vec3(10, 0, -5));
    EXPECT_EQ(GetCorrespondingPosition(points, points), (std::vector<int>{0, 1, 2, 3}));
    // Shifting the whole set changes nothing, since only the arrangement of the points counts.
    // Reversed input gives the reversed indexes, and sets of different size give nullopt.
    EXPECT_EQ(GetCorrespondingPosition(points, moved), (std::vector<int>{0, 1, 2, 3}));
    const std::vector<Vec3> reversed(points.rbegin(), points.rend());
    EXPECT_EQ(GetCorrespondingPosition(points, reversed), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(GetCorrespondingPosition(points, std::span(points).first(2)), std::nullopt);
}

TEST(GeoUtilTest, ParabolaAngleAndModulo) {
    Vec3 coefficient;
    Vec2 vertex;
    // The three points lie on y = x * x, so the leading coefficient is 1, the next is 0 and the
    // vertex sits at height 0.
    CalcParabola(Vec2(-1, 1), Vec2(0, 0), Vec2(2, 4), coefficient, vertex);
    EXPECT_FLOAT_EQ(coefficient.x, 1);
    EXPECT_NEAR(coefficient.y, 0, 1e-6);
    EXPECT_NEAR(vertex.y, 0, 1e-6);

    const float pi = std::numbers::pi_v<float>;
    // Angles run from 0 up to a full turn, so (0, -1) gives 3 * pi / 2, where atan2 would give -pi
    // / 2.
    const std::pair<Vec2, float> angles[] = {{{1, 0}, 0},           {{0, 1}, pi / 2},      {{-1, 0}, pi},
                                             {{0, -1}, 3 * pi / 2}, {{1, -1}, 7 * pi / 4}, {{-3, 3}, 3 * pi / 4}};
    for (const auto& [v, angle] : angles)
        EXPECT_NEAR(CalcArgumentOfComplexNumber(v), angle, 1e-5) << v.x << "," << v.y;

    // The result takes the sign of the divisor, unlike the % operator: -1 modulo 5 is 4, and 7
    // modulo -3 is -2.
    EXPECT_EQ(MathUtil::Mod(-1, 5), 4);
    EXPECT_EQ(MathUtil::Mod(7, -3), -2);
    EXPECT_EQ(MathUtil::Mod(7, 3), 1);
}

class BallisticsTest : public EngineTest {};

TEST_F(BallisticsTest, LaunchesLandOnTheTargetOrReportFailure) {
    // On level ground at 45 degrees the squared speed is gravity times distance, 9.81 * 10 = 98.1.
    // Each component is then about 7.004, and 10 / 7.004 gives the flight time of 1.428.
    const ProjectileUtil::Launch launch = ProjectileUtil::CalculateInitVelocity(Vec3(0), Vec3(10, 0, 0), 45);
    ASSERT_TRUE(launch.ok);
    EXPECT_NEAR(glm::length(launch.velocity), std::sqrt(98.1f), 1e-3);
    EXPECT_NEAR(launch.velocity.x, 7.004f, 1e-3);
    EXPECT_NEAR(launch.velocity.y, 7.004f, 1e-3);
    EXPECT_NEAR(launch.flightTime, 1.428f, 1e-3);
    const Vec3 landed = ProjectileUtil::CalculateProjectilePosition(Vec3(0), launch.velocity, launch.flightTime);
    EXPECT_NEAR(landed.x, 10, 1e-3);
    EXPECT_NEAR(landed.y, 0, 1e-3);
    const ProjectileUtil::Apex apex = ProjectileUtil::CalculateParabolVertex(Vec3(0), Vec3(10, 0, 0), 45);
    // At 45 degrees over level ground the peak is a quarter of the distance, 10 / 4 = 2.5.
    EXPECT_NEAR(apex.position.y, 2.5f, 1e-3);

    // Too high for the angle, exactly on the launch line, and straight up: no number, an infinite speed, no distance.
    EXPECT_FALSE(ProjectileUtil::CalculateInitVelocity(Vec3(0), Vec3(10, 20, 0), 45).ok);
    EXPECT_FALSE(ProjectileUtil::CalculateInitVelocity(Vec3(0), Vec3(10, 10, 0), 45).ok);
    EXPECT_FALSE(ProjectileUtil::CalculateInitVelocity(Vec3(0), Vec3(0, 0, 0), 90).ok);
    EXPECT_FALSE(ProjectileUtil::CalculateParabolVertex(Vec3(0), Vec3(10, 20, 0), 45).ok);
}

TEST_F(BallisticsTest, PathsCurvesAndCounting) {
    const std::vector<Vec3> corners = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    // The first leg uses up 10 of the 15, leaving 5 along the second. Distances beyond the total
    // of 20 stop at the last corner.
    EXPECT_EQ(NovikExtensions::NVSampleDistance(corners, 15), Vec3(10, 0, 5));
    EXPECT_EQ(NovikExtensions::NVSampleDistance(corners, 100), Vec3(10, 0, 10));
    EXPECT_EQ(NovikExtensions::NVSampleDistance(corners, 0), Vec3(0));

    const Vec3 aboveTheShore(-10, 1, 10);
    EXPECT_FALSE(NavMeshUtil::IsWalkable(aboveTheShore, 2)) << "no mesh yet";
    // When nothing walkable is found the input comes back unchanged, so the result alone does not
    // prove that the point is on the ground; IsWalkable tells the two apart.
    EXPECT_EQ(NavMeshUtil::GetNearestWalkable(aboveTheShore, 2), aboveTheShore);
    RampIsland::Build();
    EXPECT_TRUE(NavMeshUtil::IsWalkable(aboveTheShore, 2));
    const Vec3 ground = NavMeshUtil::GetNearestWalkable(aboveTheShore, 2);
    EXPECT_NEAR(glm::distance(ground, Vec3(-10, 0, 10)), 0, 0.3f);
    EXPECT_FALSE(NavMeshUtil::IsWalkable(Vec3(60, 0, 60), 2)) << "off the island";

    const std::vector<Vec3> points = {{0, 0, 0}, {4, 8, 0}, {8, 0, 4}};
    // At the middle of three points the weights are 0.25, 0.5 and 0.25, which gives (4, 4, 1). An
    // empty list gives the origin.
    const Vec3 half = BezierHelper::CalCurveAt(points, 0.5f);
    const Vec3 expected = points[0] * 0.25f + points[1] * 0.5f + points[2] * 0.25f;
    EXPECT_EQ(half, expected);
    EXPECT_EQ(BezierHelper::CalCurveAt(points, 0), points[0]);
    EXPECT_EQ(BezierHelper::CalCurveAt({}, 0.3f), Vec3(0));

    using namespace PermutationsAndCombinations;
    EXPECT_EQ(nCr(5, 2), 10);
    EXPECT_EQ(nPr(5, 0), 1);
    // Divides one factorial by another: 5! / 3! is 5 * 4 = 20.
    EXPECT_EQ(FactorialDivision(5, 3), 20);
    // 20! is the largest factorial that fits in a signed 64-bit integer.
    EXPECT_EQ(Factorial(20), 2432902008176640000);
}

} // namespace
} // namespace ostrabay
