// Developers' samples for test scenes: each is a component dropped on an object there and driven by a key or by a
// call, and none is placed in the game's own scenes.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace ostrabay {

class Collider;
class NavMeshAgent;
class Node;
class Rigidbody;

// Holding A slows the game down by `difference` a frame, down to a standstill; holding S speeds it up; D sets it back.
class TimeController : public Component {
protected:
    void OnUpdate() override;

private:
    float difference = 0.01f;

    FIELDS(TimeController, difference)
};

// Logs the world positions of its children as lines of code, a new line wherever z changes; answers the text.
class AnchorWritter : public Component {
public:
    std::string WriteAnchor() const;
};

// On F1 sends its navigation agent to the target's position plus `targetOffset`.
class NavmeshAgentTest : public Component {
protected:
    void OnUpdate() override;

private:
    Ref<NavMeshAgent> agent;
    Ref<Node> target;
    Vec3 targetOffset{0};

    FIELDS(NavmeshAgentTest, agent, target, targetOffset)
};

// On F1 flies from where it stands to the target along the battle's ballistic path at `initialAngle` degrees; logs
// each object whose trigger it enters.
class NovikProjecttile : public Component {
public:
    // The launch velocity of the flight under way, if one is.
    std::optional<Vec3> launch() const { return _velocity; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Launch();

    Ref<Node> target;
    float initialAngle = 45;
    std::optional<Vec3> _velocity;
    Vec3 _start{0};
    double _launchedAt = 0;

    FIELDS(NovikProjecttile, target, initialAngle)
};

// On F1 works out the ballistic launch towards the target at `initialAngle` under the physics' gravity and logs it
// with the time to hit; logs each object whose trigger it enters.
class TestProjectile : public Component {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Node> target;
    float initialAngle = 45;

    FIELDS(TestProjectile, target, initialAngle)
};

// Two pushes on its rigid body: a blast of `_explosionForce` from `_explosionRoot` that fades to nothing at
// `_explosionRadius`, and an impulse of `_force` along `_velocityForward`'s forward direction.
class TestPhysic : public Component {
public:
    void Explode();
    void Push();

private:
    Ref<Rigidbody> _rigidbody;
    Ref<Node> _explosionRoot;
    float _explosionForce = 10;
    float _explosionRadius = 5;
    float _force = 5;
    Ref<Node> _velocityForward;

    FIELDS(TestPhysic, _rigidbody, _explosionRoot, _explosionForce, _explosionRadius, _force, _velocityForward)
};

} // namespace ostrabay
