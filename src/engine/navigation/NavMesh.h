// A baked navigation mesh and the way queries over it.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/SurfaceHeights.h"

#include <memory>
#include <optional>

class dtNavMesh;
class dtNavMeshQuery;

namespace ostrabay {

struct TriangleMesh;

// The points it hands out lie on the baked triangles, not merely near them.
class NavMesh {
public:
    // Throws `std::runtime_error` when nothing walkable is found or the library fails.
    static std::shared_ptr<NavMesh> Bake(const TriangleMesh& triangles, const NavMeshSettings& settings = {});

    NavMesh(const NavMesh&) = delete;
    ~NavMesh();

    // From one point to another, each first moved to the nearest point of the mesh within `snapDistance`.
    NavPath CalculatePath(Vec3 from, Vec3 to, float snapDistance = 2) const;
    // The nearest point of the mesh no farther than `maxDistance` from `point`.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;

    // A point of the mesh moved up or down onto the triangles it was baked from.
    Vec3 OnSurface(Vec3 meshPoint) const;

    const NavMeshSettings& settings() const { return _settings; }
    Bounds bounds() const { return _bounds; }
    int polygonCount() const { return _polygonCount; }

    dtNavMesh& detour() const { return *_mesh; }
    // Also for agents; not for use from more than one thread.
    dtNavMeshQuery& query() const { return *_query; }

private:
    struct FreeMesh {
        void operator()(dtNavMesh* mesh) const;
    };
    struct FreeQuery {
        void operator()(dtNavMeshQuery* query) const;
    };

    NavMesh() = default;

    NavMeshSettings _settings;
    Bounds _bounds;
    int _polygonCount = 0;
    SurfaceHeights _heights;
    std::unique_ptr<dtNavMesh, FreeMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> _query;
};

} // namespace ostrabay
