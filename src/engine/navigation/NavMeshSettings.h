// How the navigation mesh is baked from triangles, in metres and degrees.
#pragma once

namespace ostrabay {

struct NavMeshSettings {
    // The grid the triangles are sampled on: across, and in height.
    float cellSize = 0.3f;
    float cellHeight = 0.02f;
    // The walker that the mesh is made for: it keeps `agentRadius` from walls and edges.
    float agentRadius = 0.25f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45;
    // Smaller islands of walkable ground than this, in square metres, are dropped.
    float minRegionArea = 1;
    // How closely the mesh's own heights follow the triangles': the spacing of height samples, and the error allowed.
    // Points handed out are put onto the triangles in any case; these heights steer the crowd.
    float detailSampleDistance = 2;
    float detailMaxError = 0.02f;
};

} // namespace ostrabay
