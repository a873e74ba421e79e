// Exact geometry for the battle: segment crossings, nearest points, range tests without square roots, boxes, ground
// polygons, pairing point sets by shape, parabolas and angles. The ground plane is x-z.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace ostrabay::GeoUtil {

// Whether the segments p1-p2 and p3-p4 cross or touch; the crossing goes into `intersection`. Parallel ones do not.
bool LineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection);

// On the infinite line through `start` and `end`.
Vec3 NearestPointOnLine(Vec3 start, Vec3 end, Vec3 point);
float DistancePointToLine(Vec3 point, Vec3 start, Vec3 end);
// On the segment.
Vec3 NearestPointOnFiniteLine(Vec3 start, Vec3 end, Vec3 point);
float DistancePointToFiniteLine(Vec3 point, Vec3 start, Vec3 end);

// False with the zero vector for a line beside the plane, and false with `linePoint` for one that lies in it.
bool LinePlaneIntersection(Vec3 linePoint, Vec3 lineDirection, Vec3 planePoint, Vec3 planeNormal,
                           Vec3& intersectionPoint);
// The point dropped onto the plane along its normal.
bool PointShadowOnPlane(Vec3 point, Vec3 planePoint, Vec3 planeNormal, Vec3& shadow);

// 1 out of range, -1 inside, 0 exactly on the edge; a negative length is always out of range.
int DistanceCompare(Vec3 startPoint, Vec3 endPoint, float length);
int DistanceCompare(Vec2 startPoint, Vec2 endPoint, float length);
// Out of range when the heights differ by more than `yRange`; else the ground distance against `xzRange`.
int DistanceCompare(Vec3 startPoint, Vec3 endPoint, float xzRange, float yRange);
// Whether `target0` is at least as close as `target1`.
bool IsCloser(Vec3 source, Vec3 target0, Vec3 target1);
// The first's length against `ratio` times the second's: 1 longer, 0 equal, -1 shorter.
int MagnitudeRatioCompare(Vec3 firstVector, Vec3 secondVector, float ratio);

// Inside or on the border, whatever the sign of the half size.
bool IsPointInsideBox(Vec3 point, Vec3 boxCenter, Vec3 boxHalfSize);
// Between the two corners, borders included, in any corner order.
bool IsPointInsideBoxMinMax(Vec3 point, Vec3 pointA, Vec3 pointB);
// On the ground plane; fewer than 3 vertices are logged and give false.
bool IsPointInPolygon(Vec3 point, std::span<const Vec3> vertices);

Vec3 GetCenter(std::span<const Vec3> points);
// For each source, the index of the target it is paired with, pairing the closest shapes first. None, logged, when
// the lengths differ.
std::optional<std::vector<int>> GetCorrespondingPosition(std::span<const Vec3> sourcePoints,
                                                         std::span<const Vec3> targetPoints);

// y = A x² + B x + C through three points of distinct x: `coefficient` is (A, B, C), `vertex` the apex.
void CalcParabola(Vec2 p1, Vec2 p2, Vec2 p3, Vec3& coefficient, Vec2& vertex);
// The angle of x + i y in radians, from 0 up to 2π.
float CalcArgumentOfComplexNumber(Vec2 v);

} // namespace ostrabay::GeoUtil

namespace ostrabay::MathUtil {

// The remainder takes the divisor's sign: Mod(-1, 5) is 4.
int Mod(int dividend, int divisor);

} // namespace ostrabay::MathUtil
