/*
 * Small components that try out engine features from a test scene: time scale, navigation,
 * ballistic launches and impulses on a rigid body. The key-driven ones poll the shared Input in
 * OnUpdate, while WriteAnchor, Explode and Push wait for a caller. The two projectile samples
 * share the F1 check, the trigger logging and the launch calculation in ProjectileUtil, but one of
 * them moves its node and the other just logs the result. The registrations at the end cover each
 * component here.
 */
#include "devtools/samples/SceneSamples.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/geometry/ProjectileUtil.h"

#include <cmath>

namespace ostrabay {
namespace {

bool F1Pressed() {
    return Shared<Input>().WasKeyPressed(KeyCode::F1);
}

// Logs what enters the trigger of the node's collider, when it has one.
void LogTriggers(Component& owner, const char* who) {
    // The node may lack a collider, and then nothing is hooked up. The handler keeps the bare
    // pointer `who`, so callers must pass text that outlives the component, as the string literals
    // here do.
    if (Collider* collider = owner.node().GetComponent<Collider>())
        collider->onTriggerEnter.Add(
            &owner, [who](Collider& other) { Log::Info("{0} touches {1}", who, other.node().name()); });
}

} // namespace

void TimeController::OnUpdate() {
    const Input& input = Shared<Input>();
    if (input.IsKeyHeld(KeyCode::A))
        Time::SetTimeScale(Time::timeScale() - difference);
    if (input.IsKeyHeld(KeyCode::S))
        Time::SetTimeScale(Time::timeScale() + difference);
    // Comes after A and S, so a press of D gives exactly 1 even while either is held.
    if (input.WasKeyPressed(KeyCode::D))
        Time::SetTimeScale(1);
}

std::string AnchorWritter::WriteAnchor() const {
    std::string text;
    std::optional<float> lastZ;
    for (const auto& child : node().children()) {
        const Vec3 at = child->position();
        // An exact comparison with the child just before, so children of one row must be
        // neighbours in the list and share the very same z. With z of 0, 0, 2 the break falls
        // before the third, and none comes before the first.
        if (lastZ && *lastZ != at.z)
            text += "\n";
        text += Format("new Vector3({0}f, {1}f, {2}f), ", at.x, at.y, at.z);
        lastZ = at.z;
    }
    Log::Info(text);
    return text;
}

void NavmeshAgentTest::OnUpdate() {
    if (F1Pressed())
        agent->SetDestination(target->position() + targetOffset);
}

void NovikProjecttile::OnCreate() {
    LogTriggers(*this, "NovikProjecttile");
}

void NovikProjecttile::OnUpdate() {
    if (F1Pressed())
        Launch();
    // The position is worked out afresh from the start point and the time since launch, not added
    // up frame by frame, so errors do not build up. Without a velocity the node is left where it
    // is.
    if (_velocity)
        node().SetPosition(ProjectileUtil::CalculateProjectilePosition(_start, *_velocity,
                                                                       static_cast<float>(Time::time() - _launchedAt)));
}

void NovikProjecttile::Launch() {
    _start = node().position();
    const ProjectileUtil::Launch launch =
        ProjectileUtil::CalculateInitVelocity(_start, target->position(), initialAngle);
    Log::Info("v0 {0}", Format("({0}, {1}, {2})", launch.velocity.x, launch.velocity.y, launch.velocity.z));
    if (!launch.ok) {
        // A launch that fails also ends a flight under way: the node stops where it stands.
        _velocity.reset();
        return;
    }
    _velocity = launch.velocity;
    _launchedAt = Time::time();
}

void TestProjectile::OnCreate() {
    LogTriggers(*this, "TestProjectile");
}

void TestProjectile::OnUpdate() {
    if (!F1Pressed())
        return;
    // The same sum as the battle's, under whatever gravity the physics has now.
    const Vec3 saved = ProjectileUtil::gravity();
    // ProjectileUtil's gravity is shared by its other users, so it is swapped just for this one
    // calculation and put back straight after.
    ProjectileUtil::SetGravity(Physics::gravity());
    const ProjectileUtil::Launch launch =
        ProjectileUtil::CalculateInitVelocity(node().position(), target->position(), initialAngle);
    ProjectileUtil::SetGravity(saved);
    if (launch.ok)
        Log::Info("TestProjectile launch ({0}, {1}, {2}) hits in {3} s", launch.velocity.x, launch.velocity.y,
                  launch.velocity.z, launch.flightTime);
    else
        Log::Info("TestProjectile: no launch at {0} degrees reaches the target", initialAngle);
}

void TestPhysic::Explode() {
    const Vec3 away = _rigidbody->node().position() - _explosionRoot->position();
    const float distance = glm::length(away);
    // Also keeps a zero or negative radius out of the division below.
    if (distance >= _explosionRadius || _explosionRadius <= 0)
        return;
    // At the very centre there is no direction to normalise, and dividing by the zero distance
    // would give NaN, so the push goes straight up.
    const Vec3 direction = distance > 0 ? away / distance : Vec3(0, 1, 0);
    // The strength falls off linearly: with force 10 and radius 5, a body 2 away gets 10 * (1 -
    // 0.4) = 6.
    _rigidbody->AddImpulse(direction * _explosionForce * (1 - distance / _explosionRadius));
}

void TestPhysic::Push() {
    _rigidbody->AddImpulse(_velocityForward->forward() * _force);
}

REGISTER_COMPONENT(TimeController);
REGISTER_COMPONENT(AnchorWritter);
REGISTER_COMPONENT(NavmeshAgentTest);
REGISTER_COMPONENT(NovikProjecttile);
REGISTER_COMPONENT(TestProjectile);
REGISTER_COMPONENT(TestPhysic);

} // namespace ostrabay
