// Walks its node over the navigation mesh to a destination, steering around other agents.
#pragma once

#include "engine/core/Math.h"
#include "engine/navigation/NavPath.h"

#include "engine/scene/Component.h"
#include <optional>

namespace ostrabay {

// Enabling it puts its node on the nearest point of the mesh. Paths are found at once, so `remainingDistance` and
// `path` are up to date as soon as `SetDestination` returns. While it is disabled, moving or turning its node is
// left to others; `Warp` still puts the node on the mesh.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Metres per second, and metres per second squared.
    float speed() const { return _speed; }
    void SetSpeed(float speed);
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    // Degrees per second, for turning to face where it walks.
    float angularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    // Whether it turns its node to face where it walks.
    bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }
    // It brakes once the rest of its path is this short.
    float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float metres) { _stoppingDistance = metres; }
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    // Whether it steers around other agents; it is kept apart from them either way.
    bool avoidance() const { return _avoidance; }
    void SetAvoidance(bool avoidance);

    bool isOnNavMesh() const { return _index >= 0; }
    // Plans the way there. False when the agent is off the mesh or the destination is more than 2 m from it; a
    // destination that cannot be reached gives a partial path to the nearest reachable point.
    bool SetDestination(Vec3 destination);
    Vec3 destination() const { return _destination; }
    void ResetPath();
    bool hasPath() const { return _hasPath; }
    bool isStopped() const { return _isStopped; }
    // A stopped agent brakes and keeps its path, to walk on when released.
    void SetStopped(bool stopped);

    // Along the path from where it is now to the end of the path; 0 without a path.
    float remainingDistance() const;
    // From where it stands to the end.
    NavPath path() const;
    Vec3 velocity() const;

    // Moves the node to the point of the mesh nearest to `position` (within 2 m) and drops the path. Returns false,
    // leaving everything as it was, when there is no such point.
    bool Warp(Vec3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    // Joins the crowd where the node stands; false when off the mesh.
    bool Place();
    void Leave();
    void ApplyParameters();
    // The path as the crowd left it; found at the first ask after each change, as several parts ask at every frame.
    const NavPath& CurrentPath() const;
    // Before and after the crowd moves.
    void BeforeStep();
    void AfterStep(float seconds);

    float _speed = 3.5f;
    float _acceleration = 8;
    float _angularSpeed = 120;
    bool _updateRotation = true;
    float _stoppingDistance = 0;
    float _radius = 0.5f;
    float _height = 2;
    bool _avoidance = true;

    int _index = -1;
    Vec3 _destination{0};
    bool _hasPath = false;
    bool _isStopped = false;
    bool _isBraking = false;
    bool _warnedOffMesh = false;
    uint32_t _writtenVersion = 0;
    mutable std::optional<NavPath> _path;

    FIELDS(NavMeshAgent, _speed, _acceleration, _angularSpeed, _updateRotation, _stoppingDistance, _radius, _height,
           _avoidance)
};

} // namespace ostrabay
