/*
 * Makes solids and surfaces as lists of flat polygons, with no state between calls. The makers
 * work out corner points and pass them, with a direction that should face outwards, to Add, which
 * removes repeats, drops what has no area and fixes the winding; AddConvex finds that direction
 * for solids around the origin. AreaNormal supplies both the facing and the size for these tests.
 * Triangulate is a separate, later step that cuts one polygon into index triples.
 */
#include "engine/model/ShapeMaker.h"

#include <numeric>

namespace ostrabay::ShapeMaker {
namespace {

// The mean of the corners, not the centre of the area. Needs at least one point.
Vec3 Centroid(const std::vector<Vec3>& points) {
    return std::accumulate(points.begin(), points.end(), Vec3(0)) / static_cast<float>(points.size());
}

// Drops points that repeat their neighbour, as where a ring shrinks to a point.
std::vector<Vec3> WithoutRepeats(std::vector<Vec3> points) {
    std::vector<Vec3> kept;
    // Compares with the last point kept, so a run of equal points shrinks to one. The limit is on
    // the squared distance: 1e-12 means a millionth of a unit.
    for (const Vec3& point : points)
        if (kept.empty() || Math::SqrLength(point - kept.back()) > 1e-12f)
            kept.push_back(point);
    // The polygon is closed, so its last point is also a neighbour of the first.
    while (kept.size() > 1 && Math::SqrLength(kept.front() - kept.back()) <= 1e-12f)
        kept.pop_back();
    return kept;
}

// Adds the polygon, turned to face along `outward`. Degenerate ones are left out.
void Add(std::vector<ShapePolygon>& polygons, std::vector<Vec3> points, Vec3 outward) {
    // Repeats go first: a quad at the tip of a cone has two equal corners and becomes a proper
    // triangle here.
    points = WithoutRepeats(std::move(points));
    // AreaNormal is twice the area long and is squared here, so this drops polygons whose doubled
    // area is below 1e-7.
    if (points.size() < 3 || Math::SqrLength(AreaNormal(points)) < 1e-14f)
        return;
    // A negative dot product means that the winding faces against `outward`. At exactly zero the
    // given order stays.
    if (glm::dot(AreaNormal(points), outward) < 0)
        std::reverse(points.begin(), points.end());
    polygons.push_back({std::move(points)});
}

// For a convex shape around the origin: every face turns away from the centre.
void AddConvex(std::vector<ShapePolygon>& polygons, std::vector<Vec3> points) {
    // The centre is taken before the points are moved away. It serves as the outward direction
    // because the origin lies behind the face.
    const Vec3 centre = Centroid(points);
    Add(polygons, std::move(points), centre);
}

// Twice the signed area of the triangle between the two vectors, positive when b lies
// anticlockwise of a.
float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The shoelace sum: positive for an anticlockwise outline, negative for a clockwise one. The
// square (0,0), (1,0), (1,1), (0,1) gives (0 + 1 + 1 + 0) / 2 = 1.
float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    return area / 2;
}

// The outline moved inwards by `distance`; it must run anticlockwise.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    const size_t count = outline.size();
    std::vector<Vec2> inset(count);
    for (size_t i = 0; i < count; ++i) {
        // Adding `count` before subtracting keeps the unsigned index from wrapping below zero at
        // the first point.
        const Vec2 previous = outline[(i + count - 1) % count], here = outline[i], next = outline[(i + 1) % count];
        const auto inward = [](Vec2 from, Vec2 to) {
            const Vec2 along = Math::Normalized(to - from);
            // The left-hand side of the direction of travel, which is the inside of an
            // anticlockwise outline.
            return Vec2(-along.y, along.x);
        };
        const Vec2 first = inward(previous, here), second = inward(here, next);
        const Vec2 miter = Math::Normalized(first + second);
        // Moves the corner along the bisector far enough for both sides to shift by `distance`. At
        // a right angle the dot product is 0.707, so the corner moves 1.414 times as far. The
        // floor of 0.3 keeps a sharp corner from shooting off, at most about 3.3 times the
        // distance.
        inset[i] = here + miter * (distance / std::max(0.3f, glm::dot(miter, first)));
    }
    return inset;
}

} // namespace

// Points to the side from which the corners run anticlockwise and is twice the area long. Summing
// over the closed loop makes it hold for concave polygons too, wherever the origin lies.
Vec3 AreaNormal(const std::vector<Vec3>& points) {
    Vec3 normal(0);
    for (size_t i = 0; i < points.size(); ++i)
        normal += glm::cross(points[i], points[(i + 1) % points.size()]);
    return normal;
}

// Cuts off one ear at a time: a convex corner whose triangle holds no other corner. The triples
// index `points` and keep its winding, and a polygon of n corners gives n - 2 of them.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec3>& points) {
    std::vector<std::array<int, 3>> triangles;
    const Vec3 normal = Math::Normalized(AreaNormal(points));
    // Any axis not nearly parallel to the normal will do; a parallel one would make the cross
    // product vanish.
    const Vec3 helper = std::abs(normal.x) < 0.9f ? Math::Right : Math::Up;
    // u, v and the normal form a right-handed set, so the flattened polygon runs anticlockwise and
    // the tests below can rely on the sign.
    const Vec3 u = Math::Normalized(glm::cross(helper, normal)), v = glm::cross(normal, u);
    std::vector<Vec2> flat;
    for (const Vec3& point : points)
        flat.emplace_back(glm::dot(point, u), glm::dot(point, v));

    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](size_t at) {
        const size_t count = left.size();
        const int a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        // A reflex corner or one on a straight line cannot be an ear.
        if (Cross2(flat[b] - flat[a], flat[c] - flat[a]) <= 1e-12f)
            return false;
        for (const int other : left) {
            if (other == a || other == b || other == c)
                continue;
            const Vec2 p = flat[other];
            // On or to the left of all three edges means inside the triangle; cutting here would
            // then cover area outside the polygon.
            if (Cross2(flat[b] - flat[a], p - flat[a]) >= 0 && Cross2(flat[c] - flat[b], p - flat[b]) >= 0 &&
                Cross2(flat[a] - flat[c], p - flat[c]) >= 0)
                return false;
        }
        return true;
    };
    while (left.size() > 3) {
        size_t ear = 0;
        while (ear < left.size() && !isEar(ear))
            ++ear;
        if (ear == left.size())
            ear = 0; // not simple: cut anywhere rather than loop forever
        const size_t count = left.size();
        triangles.push_back({left[(ear + count - 1) % count], left[ear], left[(ear + 1) % count]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    // Fewer than three points give no triangle at all.
    if (left.size() == 3)
        triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

std::vector<ShapePolygon> Box(Vec3 size, float bevel, Caps caps) {
    const Vec3 h = size / 2.f;
    std::vector<ShapePolygon> polygons;
    // Stops at nine tenths of the smallest half size, so opposite faces never shrink to nothing. A
    // cube of size 2 allows 0.9.
    bevel = std::clamp(bevel, 0.f, std::min({h.x, h.y, h.z}) * 0.9f);
    // Each face is inset by the bevel; edges and corners fill the gaps between them.
    const auto corner = [&](Vec3 sign, Vec3 inset) { return sign * (h - inset); };
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.f, 1.f}) {
            // Axis 1 is y, the only one with faces that can be left open.
            if (axis == 1 && ((side > 0 && !caps.top) || (side < 0 && !caps.bottom)))
                continue;
            const int a = (axis + 1) % 3, b = (axis + 2) % 3;
            std::vector<Vec3> face;
            for (const Vec2& s : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                Vec3 sign(0), inset(bevel);
                sign[axis] = side, sign[a] = s.x, sign[b] = s.y;
                // The face stays at full distance along its own axis and shrinks along the other
                // two. With size 2 and bevel 0.1 the top's corners are at x and z of 0.9 either
                // way and y = 1.
                inset[axis] = 0;
                face.push_back(corner(sign, inset));
            }
            AddConvex(polygons, face);
        }
    if (bevel <= 0)
        return polygons;
    for (int axis = 0; axis < 3; ++axis) {
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        for (const Vec2& s : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            std::vector<Vec3> edge;
            // At each end of the edge, takes the corner of one adjoining face and then of the
            // other, so the strip meets both faces exactly.
            for (const float along : {-1.f, 1.f})
                for (const int flat : {a, b}) {
                    Vec3 sign(0), inset(bevel);
                    sign[axis] = along, sign[a] = s.x, sign[b] = s.y;
                    inset[flat] = 0;
                    edge.push_back(corner(sign, inset));
                }
            // The loop yields the corners in zigzag order; the swap makes them run around the
            // strip.
            std::swap(edge[2], edge[3]);
            AddConvex(polygons, edge);
        }
    }
    for (const float x : {-1.f, 1.f})
        for (const float y : {-1.f, 1.f})
            for (const float z : {-1.f, 1.f}) {
                const Vec3 sign(x, y, z);
                // The three points are the corners of the three faces that meet here, which closes
                // the last gap.
                AddConvex(polygons, {corner(sign, {0, bevel, bevel}), corner(sign, {bevel, 0, bevel}),
                                     corner(sign, {bevel, bevel, 0})});
            }
    return polygons;
}

// A ramp that climbs from the floor at -z to full height at +z. It has no level top, so only
// `caps.bottom` matters.
std::vector<ShapePolygon> Wedge(Vec3 size, Caps caps) {
    const Vec3 h = size / 2.f;
    std::vector<ShapePolygon> polygons;
    const Vec3 bl(-h.x, -h.y, -h.z), br(h.x, -h.y, -h.z), fl(-h.x, -h.y, h.z), fr(h.x, -h.y, h.z);
    const Vec3 tl(-h.x, h.y, h.z), tr(h.x, h.y, h.z);
    if (caps.bottom)
        AddConvex(polygons, {bl, br, fr, fl});
    AddConvex(polygons, {fl, fr, tr, tl});
    AddConvex(polygons, {bl, br, tr, tl});
    AddConvex(polygons, {bl, fl, tl});
    AddConvex(polygons, {br, fr, tr});
    return polygons;
}

// The ridge runs along z at x = 0, at full height, with a slope on either side and a triangle at
// each end. As with the wedge, only the bottom can be open.
std::vector<ShapePolygon> Roof(Vec3 size, Caps caps) {
    const Vec3 h = size / 2.f;
    std::vector<ShapePolygon> polygons;
    const Vec3 bl(-h.x, -h.y, -h.z), br(h.x, -h.y, -h.z), fl(-h.x, -h.y, h.z), fr(h.x, -h.y, h.z);
    const Vec3 rb(0, h.y, -h.z), rf(0, h.y, h.z);
    if (caps.bottom)
        AddConvex(polygons, {bl, br, fr, fl});
    AddConvex(polygons, {bl, fl, rf, rb});
    AddConvex(polygons, {br, fr, rf, rb});
    AddConvex(polygons, {bl, br, rb});
    AddConvex(polygons, {fl, fr, rf});
    return polygons;
}

// Turns a profile around the y axis. Neighbouring profile points are joined by a band of quads,
// and `radii` stretches x and z separately.
std::vector<ShapePolygon> Lathe(const std::vector<ProfilePoint>& profile, int sides, Vec2 radii, Caps caps) {
    std::vector<ShapePolygon> polygons;
    sides = std::max(sides, 3);
    const auto ring = [&](const ProfilePoint& point) {
        std::vector<Vec3> points;
        for (int i = 0; i < sides; ++i) {
            // The half step puts flat sides, not corners, square to the axes: with 4 sides the
            // corners stand at 45, 135, 225 and 315 degrees.
            const float angle = (static_cast<float>(i) + 0.5f) * 2 * Math::Pi / static_cast<float>(sides);
            points.emplace_back(std::sin(angle) * point.radius * radii.x, point.y,
                                std::cos(angle) * point.radius * radii.y);
        }
        return points;
    };
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        const std::vector<Vec3> low = ring(profile[k]), high = ring(profile[k + 1]);
        for (int i = 0; i < sides; ++i) {
            const int j = (i + 1) % sides;
            std::vector<Vec3> quad{low[i], low[j], high[j], high[i]};
            // The order already faces out when the outline climbs on the outside and in where it comes back down.
            const Vec3 outward = AreaNormal(WithoutRepeats(quad));
            // Passing the quad's own normal means that Add does not turn it, yet still removes
            // repeats where a radius is 0.
            Add(polygons, std::move(quad), outward);
        }
    }
    // The first profile point counts as the bottom and the last as the top. A radius of 0 is a
    // closed tip with nothing to cap.
    if (!profile.empty() && caps.bottom && profile.front().radius > 0)
        Add(polygons, ring(profile.front()), -Math::Up);
    if (profile.size() > 1 && caps.top && profile.back().radius > 0)
        Add(polygons, ring(profile.back()), Math::Up);
    return polygons;
}

// Radii are shares of 1, for Lathe to scale. Equal steps of angle give, for height 2 and 4 rings,
// y of -1, -0.707, 0, 0.707 and 1 with radii 0, 0.707, 1, 0.707 and 0. The half version spans the
// full height too, starting at radius 1.
std::vector<ProfilePoint> SphereProfile(float height, int rings, bool upperHalfOnly) {
    std::vector<ProfilePoint> profile;
    rings = std::max(rings, 1);
    for (int k = 0; k <= rings; ++k) {
        const float share = static_cast<float>(k) / static_cast<float>(rings);
        if (upperHalfOnly) {
            const float angle = share * Math::Pi / 2;
            profile.push_back({std::cos(angle), -height / 2 + height * std::sin(angle)});
        } else {
            const float angle = share * Math::Pi;
            profile.push_back({std::sin(angle), -std::cos(angle) * height / 2});
        }
    }
    // The sine or cosine here may come out slightly above 0, and Lathe would then try to cap the
    // tip.
    profile.back().radius = 0;
    return profile;
}

std::vector<ShapePolygon> Extrude(const std::vector<Vec2>& given, float depth, float bevel, Caps caps) {
    std::vector<ShapePolygon> polygons;
    std::vector<Vec2> outline = given;
    // Inset and the outward directions below both need an anticlockwise outline, so either order
    // may be given.
    if (SignedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    const float half = depth / 2;
    // With a bevel the end faces shrink and the full outline is reached only at z = 0.
    const std::vector<Vec2> face = bevel > 0 ? Inset(outline, bevel) : outline;
    const auto at = [](const std::vector<Vec2>& points, float z) {
        std::vector<Vec3> placed;
        for (const Vec2& point : points)
            placed.emplace_back(point, z);
        return placed;
    };
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t j = (i + 1) % count;
        const Vec2 along = outline[j] - outline[i];
        // The right-hand side of the direction of travel, which is the outside here.
        const Vec3 outward(along.y, -along.x, 0);
        if (bevel > 0) {
            Add(polygons, {{face[i], -half}, {face[j], -half}, {outline[j], 0}, {outline[i], 0}}, outward);
            Add(polygons, {{outline[i], 0}, {outline[j], 0}, {face[j], half}, {face[i], half}}, outward);
        } else {
            Add(polygons, {{outline[i], -half}, {outline[j], -half}, {outline[j], half}, {outline[i], half}}, outward);
        }
    }
    // Top and bottom mean the ends at +half and -half of z, not a height.
    if (caps.top)
        Add(polygons, at(face, half), Math::Forward);
    if (caps.bottom)
        Add(polygons, at(face, -half), -Math::Forward);
    return polygons;
}

// Stands on y = 0 and rises to `height`, unlike Box, which is centred on the origin.
std::vector<ShapePolygon> Slab(const std::vector<Vec2>& given, float height, Caps caps) {
    std::vector<ShapePolygon> polygons;
    std::vector<Vec2> outline = given; // x and z
    if (SignedArea(outline) > 0)       // anticlockwise in x, z is clockwise seen from above
        std::reverse(outline.begin(), outline.end());
    std::vector<Vec3> top, bottom;
    for (const Vec2& point : outline) {
        top.emplace_back(point.x, height, point.y);
        bottom.emplace_back(point.x, 0, point.y);
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t j = (i + 1) % outline.size();
        const Vec2 along = outline[j] - outline[i];
        // The outline now runs clockwise in x and z, so the outside is on its left.
        Add(polygons, {bottom[i], bottom[j], top[j], top[i]}, Vec3(-along.y, 0, along.x));
    }
    if (caps.top)
        Add(polygons, top, Math::Up);
    if (caps.bottom)
        Add(polygons, bottom, -Math::Up);
    return polygons;
}

std::vector<ShapePolygon> Tube(const std::vector<PathPoint>& path, int sides, Caps caps) {
    std::vector<ShapePolygon> polygons;
    // A single point has no direction to sweep along.
    if (path.size() < 2)
        return polygons;
    sides = std::max(sides, 3);
    std::vector<std::vector<Vec3>> rings;
    std::vector<Vec3> tangents;
    Vec3 normal(0);
    for (size_t k = 0; k < path.size(); ++k) {
        // Inner points take the direction between both neighbours, so the ring there is tilted
        // halfway into the bend. The two ends have only one neighbour to go by.
        const Vec3 before = path[k == 0 ? 0 : k - 1].position, after = path[std::min(k + 1, path.size() - 1)].position;
        const Vec3 tangent = Math::Normalized(after - before);
        // Each ring's frame is the last one's, turned as little as the bend needs, so the rod does not twist.
        if (k == 0)
            normal = Math::Normalized(glm::cross(tangent, std::abs(tangent.y) < 0.9f ? Math::Up : Math::Right));
        // Removes the part of the normal that lies along the new tangent, so the ring is square to
        // the path again.
        normal = Math::Normalized(normal - tangent * glm::dot(normal, tangent));
        const Vec3 binormal = glm::cross(tangent, normal);
        std::vector<Vec3> ring;
        for (int i = 0; i < sides; ++i) {
            const float angle = static_cast<float>(i) * 2 * Math::Pi / static_cast<float>(sides);
            ring.push_back(path[k].position + (normal * std::cos(angle) + binormal * std::sin(angle)) * path[k].radius);
        }
        rings.push_back(std::move(ring));
        tangents.push_back(tangent);
    }
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        const Vec3 middle = (path[k].position + path[k + 1].position) / 2.f;
        for (int i = 0; i < sides; ++i) {
            const int j = (i + 1) % sides;
            std::vector<Vec3> quad{rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i]};
            // From the middle of the segment's axis towards the quad, which is outwards whichever
            // way the rings wind.
            const Vec3 outward = Centroid(quad) - middle;
            Add(polygons, std::move(quad), outward);
        }
    }
    if (caps.bottom && path.front().radius > 0)
        Add(polygons, rings.front(), -tangents.front());
    if (caps.top && path.back().radius > 0)
        Add(polygons, rings.back(), tangents.back());
    return polygons;
}

// Joins corner i of one ring to corner i of the next, so the rings must have equally many points;
// BuildShape checks this beforehand.
std::vector<ShapePolygon> Loft(const std::vector<std::vector<Vec3>>& rings, Caps caps) {
    std::vector<ShapePolygon> polygons;
    if (rings.size() < 2)
        return polygons;
    std::vector<Vec3> centres;
    for (const auto& ring : rings)
        centres.push_back(Centroid(ring));
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        const size_t count = rings[k].size();
        // The midpoint between the two ring centres stands in for the axis, to tell outside from
        // inside.
        const Vec3 middle = (centres[k] + centres[k + 1]) / 2.f;
        for (size_t i = 0; i < count; ++i) {
            const size_t j = (i + 1) % count;
            std::vector<Vec3> quad{rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i]};
            const Vec3 outward = Centroid(quad) - middle;
            Add(polygons, std::move(quad), outward);
        }
    }
    // An end cap faces away from the neighbouring ring, so the rings may be stacked in any
    // direction.
    if (caps.bottom)
        Add(polygons, rings.front(), centres.front() - centres[1]);
    if (caps.top)
        Add(polygons, rings.back(), centres.back() - centres[centres.size() - 2]);
    return polygons;
}

std::vector<ShapePolygon> Face(const std::vector<Vec3>& points) {
    std::vector<ShapePolygon> polygons;
    // Its own normal as the direction keeps the order as given. A face without area yields an
    // empty list.
    Add(polygons, points, AreaNormal(points));
    for (ShapePolygon& polygon : polygons)
        polygon.twoSided = true;
    return polygons;
}

} // namespace ostrabay::ShapeMaker
