// The least that a battle of N troops can cost: N bare crowd agents walking across the island with avoidance, and a
// physics world stepping as many capsules that follow them. Nothing of the game runs in it.
#pragma once

#include <memory>

class btCollisionShape;
class dtCrowd;
class dtNavMeshQuery;

namespace ostrabay {

class NavMesh;

class Floor {
public:
    Floor(const NavMesh& mesh, int agents, unsigned seed);
    ~Floor();

    // One frame of 1/60 s; its real duration in milliseconds.
    double Step();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace ostrabay
