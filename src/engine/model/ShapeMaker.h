// Makes the polygons of the model format's shapes, in the shape's own space, each wound so that it faces outwards.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace ostrabay {

struct ShapePolygon {
    std::vector<Vec3> points; // flat; the normal is cross(p1 - p0, p2 - p0) of its triangles
    bool twoSided = false;
};

namespace ShapeMaker {

struct Caps {
    bool top = true;
    bool bottom = true;
};

// A point of a turned outline: its distance from the y axis and its height.
struct ProfilePoint {
    float radius;
    float y;
};

// A point of a bent rod and its radius there.
struct PathPoint {
    Vec3 position;
    float radius;
};

std::vector<ShapePolygon> Box(Vec3 size, float bevel, Caps caps);
std::vector<ShapePolygon> Wedge(Vec3 size, Caps caps);
std::vector<ShapePolygon> Roof(Vec3 size, Caps caps);
// Turned about y, with the ring stretched to `radii` along x and z. A flat side faces +z.
std::vector<ShapePolygon> Lathe(const std::vector<ProfilePoint>& profile, int sides, Vec2 radii, Caps caps);
// The profiles that cylinder, cone, sphere and dome turn, for a shape of that height centred on y = 0.
std::vector<ProfilePoint> SphereProfile(float height, int rings, bool upperHalfOnly);
std::vector<ShapePolygon> Extrude(const std::vector<Vec2>& outline, float depth, float bevel, Caps caps);
std::vector<ShapePolygon> Slab(const std::vector<Vec2>& outline, float height, Caps caps);
std::vector<ShapePolygon> Tube(const std::vector<PathPoint>& path, int sides, Caps caps);
std::vector<ShapePolygon> Loft(const std::vector<std::vector<Vec3>>& rings, Caps caps);
std::vector<ShapePolygon> Face(const std::vector<Vec3>& points);

// Splits a flat polygon, convex or not, into triangles of the same winding.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec3>& points);
// Its normal, not normalised: the sum over its edges, so that it is sound for any simple polygon.
Vec3 AreaNormal(const std::vector<Vec3>& points);

} // namespace ShapeMaker

} // namespace ostrabay
