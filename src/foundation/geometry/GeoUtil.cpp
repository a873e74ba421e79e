/*
 * Works out geometric answers with plain float arithmetic, and keeps no state between calls.
 * Queries build on one another: the distance functions measure to the nearest-point functions, the
 * shadow is a line-plane intersection, and a box given by its centre is tested by its corners.
 * Range tests compare squared lengths, and both the box test and the segment test count borders as
 * hits. Results that may not exist come back as a bool with an out parameter, or as an optional.
 */
#include "foundation/geometry/GeoUtil.h"

#include "engine/core/Log.h"

#include <limits>

namespace ostrabay::GeoUtil {

namespace {

int Sign(float difference) {
    return difference > 0 ? 1 : difference < 0 ? -1 : 0;
}

// Strict comparisons, so ranges that share just an end do not miss and touching segments go on to
// the full test.
bool RangesMiss(float a1, float a2, float b1, float b2) {
    return std::max(a1, a2) < std::min(b1, b2) || std::max(b1, b2) < std::min(a1, a2);
}

// Whether `value` lies between 0 and `f` on the side that `f`'s sign gives.
bool Outside(float value, float f) {
    // True when `value` is beyond either end of the span from 0 to `f`; the ends themselves give
    // false. With f = -32, -16 gives false and 1 gives true.
    return f > 0 ? value < 0 || value > f : value > 0 || value < f;
}

} // namespace

bool LineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection) {
    const float ax = p2.x - p1.x, bx = p3.x - p4.x;
    if (RangesMiss(p1.x, p2.x, p3.x, p4.x))
        return false;
    const float ay = p2.y - p1.y, by = p3.y - p4.y;
    if (RangesMiss(p1.y, p2.y, p3.y, p4.y))
        return false;
    const float cx = p1.x - p3.x, cy = p1.y - p3.y;
    // Cramer's rule without dividing yet: d / f is the fraction of the way from p1 to p2, and e /
    // f from p3 to p4. For (0,0)-(4,4) and (0,4)-(4,0), f is -32 and d and e are -16, so both
    // fractions are 0.5 and the crossing is (2,2).
    const float f = ay * bx - ax * by;
    const float d = cx * by - cy * bx;
    // `f` is 0 for parallel segments, overlapping ones included, and for a segment of no length.
    // This must return before the division below.
    if (Outside(d, f) || f == 0)
        return false;
    const float e = ax * cy - ay * cx;
    if (Outside(e, f))
        return false;
    intersection = {p1.x + ax * d / f, p1.y + ay * d / f};
    return true;
}

Vec3 NearestPointOnLine(Vec3 start, Vec3 end, Vec3 point) {
    const Vec3 d = Math::Normalized(end - start);
    // `d` has length 1, so the dot product is the distance to go from `start`, negative for a
    // point behind it.
    return start + d * glm::dot(point - start, d);
}

float DistancePointToLine(Vec3 point, Vec3 start, Vec3 end) {
    return glm::length(point - NearestPointOnLine(start, end, point));
}

Vec3 NearestPointOnFiniteLine(Vec3 start, Vec3 end, Vec3 point) {
    const float length = glm::length(end - start);
    const Vec3 d = Math::Normalized(end - start);
    // The clamp keeps the foot on the segment: from (0,0,0) to (10,0,0), the point (13,4,0)
    // projects to 13, is held at 10, and so lies 5 away.
    return start + d * Math::Clamp(glm::dot(point - start, d), 0.f, length);
}

float DistancePointToFiniteLine(Vec3 point, Vec3 start, Vec3 end) {
    return glm::length(point - NearestPointOnFiniteLine(start, end, point));
}

bool LinePlaneIntersection(Vec3 linePoint, Vec3 lineDirection, Vec3 planePoint, Vec3 planeNormal,
                           Vec3& intersectionPoint) {
    intersectionPoint = Vec3(0);
    const Vec3 d = Math::Normalized(lineDirection);
    const Vec3 n = Math::Normalized(planeNormal);
    // `den` is how fast the line nears the plane per unit of travel, `num` how far the plane is
    // along the normal. Their quotient may be negative, so a plane behind `linePoint` is hit too.
    const float den = glm::dot(d, n);
    const float num = glm::dot(planePoint - linePoint, n);
    if (den != 0) {
        intersectionPoint = linePoint + d * (num / den);
        return true;
    }
    if (num == 0)
        intersectionPoint = linePoint;
    return false;
}

bool PointShadowOnPlane(Vec3 point, Vec3 planePoint, Vec3 planeNormal, Vec3& shadow) {
    return LinePlaneIntersection(point, planeNormal, planePoint, planeNormal, shadow);
}

int DistanceCompare(Vec3 startPoint, Vec3 endPoint, float length) {
    // The sign has to be tested before squaring, which would turn a length of -3 into a range of
    // 3.
    return length < 0 ? 1 : Sign(Math::SqrLength(endPoint - startPoint) - length * length);
}

int DistanceCompare(Vec2 startPoint, Vec2 endPoint, float length) {
    return length < 0 ? 1 : Sign(Math::SqrLength(endPoint - startPoint) - length * length);
}

int DistanceCompare(Vec3 startPoint, Vec3 endPoint, float xzRange, float yRange) {
    // Written as a negated `<=` so that a height difference that is not a number also counts as
    // out of range.
    if (!(std::abs(startPoint.y - endPoint.y) <= yRange))
        return 1;
    return DistanceCompare(Math::Flat(startPoint), Math::Flat(endPoint), xzRange);
}

bool IsCloser(Vec3 source, Vec3 target0, Vec3 target1) {
    return Math::SqrLength(target0 - source) <= Math::SqrLength(target1 - source);
}

int MagnitudeRatioCompare(Vec3 firstVector, Vec3 secondVector, float ratio) {
    const float a = Math::SqrLength(firstVector);
    // The ratio is squared because the lengths are: for lengths 6 and 3 with ratio 2, 36 meets 4 *
    // 9 and the result is 0.
    const float b = ratio * ratio * Math::SqrLength(secondVector);
    return a > b ? 1 : a == b ? 0 : -1;
}

bool IsPointInsideBox(Vec3 point, Vec3 boxCenter, Vec3 boxHalfSize) {
    return IsPointInsideBoxMinMax(point, boxCenter - boxHalfSize, boxCenter + boxHalfSize);
}

bool IsPointInsideBoxMinMax(Vec3 point, Vec3 pointA, Vec3 pointB) {
    // On each axis the offsets to the two corners have the same sign only when the point is
    // outside both. Between 1 and 5, the point 3 gives -2 * 2, while 6 gives -5 * -1 and is
    // rejected.
    for (int axis = 0; axis < 3; ++axis)
        if ((pointA[axis] - point[axis]) * (pointB[axis] - point[axis]) > 0)
            return false;
    return true;
}

bool IsPointInPolygon(Vec3 point, std::span<const Vec3> vertices) {
    if (vertices.size() < 3) {
        Log::Error("A polygon must have at least 3 vertices.");
        return false;
    }
    bool inside = false;
    // `j` trails `i` by one and starts at the last vertex, so the closing edge is tested as well.
    for (size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const Vec3 vi = vertices[i], vj = vertices[j];
        // An edge excludes its lower end and includes its upper one, so a vertex shared by two
        // edges is not counted twice as the boundary passes through it. Level edges never count,
        // which also keeps the division below from having a zero divisor.
        const bool counts = (point.z > vi.z && point.z <= vj.z) || (point.z > vj.z && point.z <= vi.z);
        // Each edge crossed on the smaller-x side flips the answer, so an odd number means inside.
        // For the edge from x 0, z 0 to x 4, z 4, a point at z 2 meets it at x 2, and x 3 flips.
        if (counts && point.x > vi.x + (point.z - vi.z) / (vj.z - vi.z) * (vj.x - vi.x))
            inside = !inside;
    }
    return inside;
}

// Needs at least one point, since it divides by their number.
Vec3 GetCenter(std::span<const Vec3> points) {
    Vec3 sum(0);
    for (const Vec3& point : points)
        sum += point;
    return sum / static_cast<float>(points.size());
}

std::optional<std::vector<int>> GetCorrespondingPosition(std::span<const Vec3> sourcePoints,
                                                         std::span<const Vec3> targetPoints) {
    if (sourcePoints.size() != targetPoints.size()) {
        Log::Info("GetCorrespondingPosition fail");
        return std::nullopt;
    }
    const size_t n = sourcePoints.size();
    if (n == 0)
        return std::vector<int>();
    const Vec3 cS = GetCenter(sourcePoints);
    const Vec3 cT = GetCenter(targetPoints);
    std::vector<float> cost(n * n);
    // Offsets from each set's own centre are compared, so moving a whole set changes nothing.
    // Sources at x 0 and 10 with targets at 110 and 100 give the result {1, 0}.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            cost[i * n + j] = Math::SqrLength((sourcePoints[i] - cS) - (targetPoints[j] - cT));

    std::vector<bool> sourceUsed(n), targetUsed(n);
    std::vector<int> result(n, 0);
    // Greedy: each round fixes the cheapest pair still free, which need not give the smallest
    // total. Equal costs go to the lowest source index, then the lowest target index.
    for (size_t k = 0; k < n; ++k) {
        float best = std::numeric_limits<float>::max();
        std::optional<std::pair<size_t, size_t>> pair;
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j)
                if (!sourceUsed[i] && !targetUsed[j] && cost[i * n + j] < best) {
                    best = cost[i * n + j];
                    pair = {i, j};
                }
        if (!pair) {
            // Only costs that are not numbers are left.
            Log::Error("Case iLook {0} not found!", static_cast<int>(k));
            pair = {0, 0};
        }
        result[pair->first] = static_cast<int>(pair->second);
        sourceUsed[pair->first] = true;
        targetUsed[pair->second] = true;
    }
    return result;
}

void CalcParabola(Vec2 p1, Vec2 p2, Vec2 p3, Vec3& coefficient, Vec2& vertex) {
    const float x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
    // Zero when two x values are equal. The points must not lie on one line either, as the vertex
    // divides by `a`. For (0,1), (1,0), (2,1) it is -2, giving coefficients (1, -2, 1) and the
    // vertex (1, 0).
    const float den = (x1 - x2) * (x1 - x3) * (x2 - x3);
    const float a = (x3 * (y2 - y1) + x2 * (y1 - y3) + x1 * (y3 - y2)) / den;
    const float b = (x3 * x3 * (y1 - y2) + x2 * x2 * (y3 - y1) + x1 * x1 * (y2 - y3)) / den;
    const float c = (x2 * x3 * (x2 - x3) * y1 + x3 * x1 * (x3 - x1) * y2 + x1 * x2 * (x1 - x2) * y3) / den;
    vertex = {-b / (2 * a), c - b * b / (4 * a)};
    coefficient = {a, b, c};
}

float CalcArgumentOfComplexNumber(Vec2 v) {
    constexpr float TwoPi = 6.2831855f;
    const Vec2 n = Math::Normalized(v);
    // Rounding can push a normalized component just past 1, where `acos` gives no number, hence
    // the clamp.
    const float angle = std::acos(Math::Clamp(n.x, -1.f, 1.f));
    // The lower half-plane lies beyond π.
    return n.y < 0 ? TwoPi - angle : angle;
}

} // namespace ostrabay::GeoUtil

namespace ostrabay::MathUtil {

int Mod(int dividend, int divisor) {
    const float quotient = static_cast<float>(dividend) / static_cast<float>(divisor);
    // Rounding down rather than towards zero gives the divisor's sign: -1 / 5 becomes -1, and -1 +
    // 5 is 4.
    return dividend - divisor * Math::FloorToInt(quotient);
}

} // namespace ostrabay::MathUtil
