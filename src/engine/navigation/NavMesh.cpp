/*
 * Bakes a triangle mesh into a Detour navigation mesh and answers position and path queries on it.
 * Bake runs Recast's stages in a fixed order, from height field through regions and contours to
 * polygons, each stage reading the one before, then packs the result for Detour. Detour's polygons
 * only approximate the ground, so the heights sampled from the source triangles are kept beside
 * them. SamplePosition and CalculatePath search the polygons first and then pass their points
 * through OnSurface.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/physics/TriangleMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostrabay {

namespace {

// Capacity of the fixed buffers that the queries fill: polygons in a box, polygons along a path,
// and corners of a path.
constexpr int MaxPolygons = 256;
// Size of the query's node pool. A search that uses it up ends with the way to the closest polygon
// it reached, which Detour marks as partial.
constexpr int MaxSearchNodes = 4096;
constexpr unsigned short Walkable = 1;

// The freeing function is a template argument, so the deleter has no state. Holding each Recast
// object this way frees it when a later step of Bake throws.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* object) const { Free(object); }
};

using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

void Require(bool done, const char* step) {
    if (!done)
        throw std::runtime_error(std::string("baking the navigation mesh failed at ") + step);
}

// Relies on x, y and z lying next to each other. The pointer is good only as long as the vector it
// was taken from.
const float* Floats(const Vec3& v) {
    return &v.x;
}

} // namespace

void NavMesh::FreeMesh::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

void NavMesh::FreeQuery::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

// Members are destroyed in reverse order of declaration, so the query goes before the mesh it
// points into. Keep `_query` declared after `_mesh`.
NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Bake(const TriangleMesh& triangles, const NavMeshSettings& settings) {
    triangles.Validate();
    if (triangles.empty())
        throw std::runtime_error("baking the navigation mesh failed: there are no triangles");
    const Bounds bounds = triangles.bounds();

    // Recast counts agent sizes in whole cells, rounded to the careful side: height and radius up,
    // climb down. With cells 0.25 wide and high, a height of 1.9 gives 8 cells, a radius of 0.6
    // gives 3, and a climb of 0.4 gives 1.
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Turns an area in world units into a number of cells: 2 with cells 0.5 wide is 2 / 0.25 = 8
    // cells. The merge area below is given in cells already.
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = 20 * 20;
    // Six is the most corners Detour takes in one polygon; packing the mesh fails with more.
    config.maxVertsPerPoly = 6;
    // A distance under 0.9 of a cell becomes 0, which turns the inner height samples off. With
    // cells 0.5 wide, anything below 0.45 does so.
    config.detailSampleDist = settings.detailSampleDistance < 0.9f * config.cs ? 0 : settings.detailSampleDistance;
    config.detailSampleMaxError = settings.detailMaxError;
    const Vec3 low = bounds.min() - Vec3(1, 1, 1);
    const Vec3 high = bounds.max() + Vec3(1, 1, 1);
    rcVcopy(config.bmin, Floats(low));
    rcVcopy(config.bmax, Floats(high));
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    // The vertices are handed over as one run of floats, so Vec3 must be exactly three floats
    // without padding.
    const float* vertices = Floats(triangles.vertices.front());
    const int vertexCount = static_cast<int>(triangles.vertices.size());
    const std::vector<int> indices(triangles.indices.begin(), triangles.indices.end());
    const int triangleCount = triangles.triangleCount();

    Heightfield heightfield(rcAllocHeightfield());
    Require(heightfield && rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.bmin,
                                               config.bmax, config.cs, config.ch),
            "the height field");
    // Zero is Recast's unwalkable area. The marking below changes only triangles within the slope
    // limit, so steep ones stay unwalkable but are still sampled as obstacles.
    std::vector<unsigned char> areas(triangleCount, 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, indices.data(), triangleCount,
                            areas.data());
    Require(rcRasterizeTriangles(&context, vertices, vertexCount, indices.data(), areas.data(), triangleCount,
                                 *heightfield, config.walkableClimb),
            "sampling the triangles");
    // This pass can make spans walkable, such as a kerb within the climb, while the two after it
    // only take walkability away. Run later, it could bring back what they removed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *heightfield);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    Require(compact && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heightfield,
                                                 *compact),
            "the compact height field");
    // Nothing below reads the full height field, so its memory is given back before the larger
    // steps.
    heightfield.reset();
    // Shrinks the ground by the agent's radius, so that a path for its centre keeps its body off
    // walls and drops. It has to come before the distance field and regions, which are built from
    // the ground that is left.
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "keeping off the edges");
    Require(rcBuildDistanceField(&context, *compact), "the distance field");
    Require(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea), "the regions");

    ContourSet contours(rcAllocContourSet());
    Require(contours &&
                rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours),
            "the contours");
    PolyMesh polygons(rcAllocPolyMesh());
    Require(polygons && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons), "the polygons");
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    Require(detail && rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                            config.detailSampleMaxError, *detail),
            "the detail mesh");
    if (polygons->npolys == 0)
        throw std::runtime_error("baking the navigation mesh found no walkable ground");

    // The detail vertices come out a cell above the cell tops that the polygon corners stand on.
    for (int i = 0; i < detail->nverts; ++i)
        detail->verts[i * 3 + 1] -= config.ch;
    // Detour's default filter passes a polygon only if it shares a flag with the filter, so a
    // polygon left at 0 is never found or crossed.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? Walkable : 0;

    dtNavMeshCreateParams create{};
    create.verts = polygons->verts;
    create.vertCount = polygons->nverts;
    create.polys = polygons->polys;
    create.polyAreas = polygons->areas;
    create.polyFlags = polygons->flags;
    create.polyCount = polygons->npolys;
    create.nvp = polygons->nvp;
    create.detailMeshes = detail->meshes;
    create.detailVerts = detail->verts;
    create.detailVertsCount = detail->nverts;
    create.detailTris = detail->tris;
    create.detailTriCount = detail->ntris;
    // These three are in world units, unlike their namesakes in `config`, which count cells.
    create.walkableHeight = settings.agentHeight;
    create.walkableRadius = settings.agentRadius;
    create.walkableClimb = settings.agentMaxClimb;
    rcVcopy(create.bmin, polygons->bmin);
    // Cell tops lie up to a cell above the triangles.
    create.bmin[1] -= config.ch;
    rcVcopy(create.bmax, polygons->bmax);
    create.cs = config.cs;
    create.ch = config.ch;
    create.buildBvTree = true;

    // Detour allocates this block. Once init succeeds, DT_TILE_FREE_DATA makes the mesh its owner;
    // until then it has to be freed here.
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&create, &data, &size), "packing the mesh");

    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<NavMesh> mesh(new NavMesh());
    mesh->_settings = settings;
    mesh->_polygonCount = polygons->npolys;
    // Taken from the same triangles and slope limit as the polygons, so that OnSurface finds the
    // ground they stand for.
    mesh->_heights = SurfaceHeights(triangles, settings.agentMaxSlope);
    // The box of the whole grid, with the margin added above, so it reaches past the walkable
    // ground.
    mesh->_bounds = Bounds::FromCorners(Vec3(polygons->bmin[0], polygons->bmin[1], polygons->bmin[2]),
                                        Vec3(polygons->bmax[0], polygons->bmax[1], polygons->bmax[2]));
    mesh->_mesh.reset(dtAllocNavMesh());
    if (!mesh->_mesh || dtStatusFailed(mesh->_mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw std::runtime_error("baking the navigation mesh failed at loading the mesh");
    }
    mesh->_query.reset(dtAllocNavMeshQuery());
    Require(mesh->_query && dtStatusSucceed(mesh->_query->init(mesh->_mesh.get(), MaxSearchNodes)), "the query");
    return mesh;
}

// Measures the distance to every polygon found near the point, after moving each candidate onto
// the triangles, and keeps the closest.
std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) const {
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!(maxDistance >= 0))
        return std::nullopt;
    // The library's nearest polygon prefers any polygon straight above or below within a climb, which may be a
    // slope well above the point; the true distance decides here.
    const dtQueryFilter filter;
    // The box reaches farther at its corners than `maxDistance`. With 2, a spot 1.5 away along
    // both x and z is inside the box but about 2.12 away, and the distance test below drops it.
    const Vec3 extents(maxDistance);
    dtPolyRef polygons[MaxPolygons];
    int count = 0;
    _query->queryPolygons(Floats(point), Floats(extents), &filter, polygons, &count, MaxPolygons);
    std::optional<Vec3> best;
    float bestDistance = maxDistance;
    for (int i = 0; i < count; ++i) {
        Vec3 candidate(0);
        if (dtStatusFailed(_query->closestPointOnPoly(polygons[i], Floats(point), &candidate.x, nullptr)))
            continue;
        candidate = OnSurface(candidate);
        // Starting from `maxDistance` and comparing with <= lets a spot at exactly that distance
        // count.
        if (const float distance = glm::distance(candidate, point); distance <= bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

// Changes only the height. The search reaches the climb plus two cell heights, so 0.4 and 0.2 give
// 0.8; if no surface is that near, the point comes back as it was.
Vec3 NavMesh::OnSurface(Vec3 meshPoint) const {
    const float reach = _settings.agentMaxClimb + 2 * _settings.cellHeight;
    if (const std::optional<float> height = _heights.Nearest(meshPoint, reach))
        meshPoint.y = *height;
    return meshPoint;
}

// Finds the polygons to cross, then pulls a line tight through them to get the corners. If either
// end has no polygon in reach or the search fails, the path is returned as constructed, without
// corners.
NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to, float snapDistance) const {
    NavPath path;
    const dtQueryFilter filter;
    const Vec3 extents(snapDistance);
    dtPolyRef start = 0, end = 0;
    Vec3 startPoint(0), endPoint(0);
    _query->findNearestPoly(Floats(from), Floats(extents), &filter, &start, &startPoint.x);
    _query->findNearestPoly(Floats(to), Floats(extents), &filter, &end, &endPoint.x);
    if (!start || !end)
        return path;

    dtPolyRef polygons[MaxPolygons];
    int count = 0;
    const dtStatus status =
        _query->findPath(start, end, Floats(startPoint), Floats(endPoint), &filter, polygons, &count, MaxPolygons);
    if (dtStatusFailed(status) || count == 0)
        return path;
    // The search may stop short and still succeed, so the last polygon is compared with the wanted
    // one as well.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons[count - 1] != end;
    // Moves the end into the last polygon reached, because the straight path needs an end that
    // belongs to its polygons.
    if (partial)
        _query->closestPointOnPoly(polygons[count - 1], Floats(endPoint), &endPoint.x, nullptr);

    std::vector<Vec3> corners(MaxPolygons);
    int cornerCount = 0;
    _query->findStraightPath(Floats(startPoint), Floats(endPoint), polygons, count, &corners.front().x, nullptr,
                             nullptr, &cornerCount, MaxPolygons);
    corners.resize(cornerCount);
    // The corners lie on the simplified polygons; this puts each on the real ground. The stretches
    // between them are not sampled.
    for (Vec3& corner : corners)
        corner = OnSurface(corner);
    path.corners = std::move(corners);
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path;
}

} // namespace ostrabay
