/*
 * Throws a troop's rigid body with an impulse and follows the flight until it ends. TakeForce
 * starts the simulation and pushes the body; OnUpdate then watches height, sleep and, on a boat,
 * speed, and StopSimulate reports the end to the troop and then to the listeners. Setup must come
 * first and prepares the handler for a new life.
 */
#include "troops/movement/RigidbodyHandler.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "troops/troop/Troop.h"

#include <cmath>

namespace ostrabay {

namespace {

constexpr float BudgeSpeedSquared = 0.1f; // A raider on its boat has started to move.
constexpr float CalmSpeedSquared = 0.25f; // and its ride has calmed down.

} // namespace

void RigidbodyHandler::Setup(Troop& troop, Rigidbody& rigidbody, Key troopKey, float seaLevel) {
    _troop = &troop;
    _rigidbody = &rigidbody;
    _troopKey = troopKey;
    _seaLevel = seaLevel;
    rigidbody.SetSleepThreshold(rigidbody.mass() * SleepThresholdPerKilogram);
    _isSimulating = false;
    _playWaterSplashFXOnce = false;
    // Old listeners are dropped here, so subscribers must register after Setup.
    onRigidbodyStop.Clear();
    onWaterSplash.Clear();
}

void RigidbodyHandler::TakeForce(Key key, Vec3 sourcePosition, float force, float extraAlpha) {
    if (key != _troopKey)
        return;
    StartSimulate();
    const Vec3 body = _troop->Position();
    Vec3 direction{body.x - sourcePosition.x, 0, body.z - sourcePosition.z};
    // Raising y by the flat distance times the tangent gives the wanted angle: a flat offset of
    // (3, 4) has length 5, so 45 degrees makes y 5. Normalising afterwards leaves the impulse
    // strength to force alone.
    if (extraAlpha != 0)
        direction.y = glm::length(direction) * std::tan(glm::radians(extraAlpha));
    if (glm::length(direction) > 1e-5f)
        _rigidbody->AddImpulse(Math::Normalized(direction) * force);
}

void RigidbodyHandler::SetRigidbodyActive(Key key, bool isActive) {
    // An active body is a non-kinematic one, so equal values mean the body is in the wrong mode
    // and has to be switched.
    if (key == _troopKey && _rigidbody->isKinematic() == isActive)
        _rigidbody->SetKinematic(!isActive);
}

void RigidbodyHandler::StartSimulate() {
    _isSimulating = true;
    // Boarding is sampled once at the start, so the boat rule holds for the whole flight.
    _onBoat = _troop->IsOnBoat();
    _onBoatBudge = false;
}

void RigidbodyHandler::OnUpdate(bool /*allowHeavyTask*/) {
    if (!_isSimulating)
        return;
    const Vec3 position = _troop->Position();
    // With the sea at 0, the splash fires once below -1.5 and the flight ends below -4. A fast
    // fall past both depths in one update still splashes first.
    if (!_playWaterSplashFXOnce && position.y + SplashDepth < _seaLevel) {
        _playWaterSplashFXOnce = true;
        onWaterSplash(Vec3{position.x, _seaLevel, position.z});
    }
    if (position.y + SunkDepth < _seaLevel || _rigidbody->isSleeping()) {
        StopSimulate();
        return;
    }
    if (_onBoat) {
        const Vec3 v = _rigidbody->velocity();
        const float speedSquared = glm::dot(v, v);
        if (speedSquared > BudgeSpeedSquared)
            _onBoatBudge = true;
        // A body that has not yet picked up speed would look calm at once, so the ride must first
        // exceed about 0.32 m/s before dropping under 0.5 m/s ends it.
        if (_onBoatBudge && speedSquared < CalmSpeedSquared)
            StopSimulate();
    }
}

void RigidbodyHandler::StopSimulate() {
    // Cleared before the callbacks, so a new flight started from one of them is not switched off
    // here.
    _isSimulating = false;
    _troop->OnRigidbodyStop();
    onRigidbodyStop();
}

} // namespace ostrabay
