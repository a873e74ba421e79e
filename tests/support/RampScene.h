// A scene on the ramp island: a crowd walking up the ramp, a crate thrown by a blow and an arrow shot at a post.
#pragma once

#include "engine/core/Ref.h"
#include "support/RampIsland.h"

#include <vector>

namespace ostrabay {

class Collider;
class NavMeshAgent;
class Rigidbody;

// Everything moves by itself once built; step the engine to play it. Where each walker is headed is drawn from the
// game's random stream, so the seed decides the run.
struct RampScene {
    static constexpr int WalkerCount = 100;
    static constexpr float ArrowSpeed = 240; // metres per second: 4 m a frame, far wider than the post

    static RampScene Build();

    RampIsland island;
    std::vector<Ref<NavMeshAgent>> walkers;
    std::vector<Vec3> destinations;
    Ref<Rigidbody> crate;
    Ref<Node> arrow;
    Ref<Collider> post;
    // How often the arrow met the post.
    std::shared_ptr<int> postHits = std::make_shared<int>(0);
};

} // namespace ostrabay
