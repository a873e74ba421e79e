/*
 * Runs the life of particles from emission to removal. Enabling a system seeds its random stream
 * and may start it; each update then moves and ages the particles, removes the expired ones, emits
 * those that are due and checks whether the effect is over. Emission is kept as a debt in `_owed`,
 * which the rate and the bursts add to and `Advance` pays off in whole particles.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <bit>

namespace ostrabay {

REGISTER_COMPONENT(ParticleSystem);

namespace {

struct Systems {
    std::vector<Ref<ParticleSystem>> enabled;
    // A system is seeded by the stage clock and its place among those enabled at that moment, never by how many the
    // run made before, so that a battle's effects look alike whatever the menus showed.
    double seedTime = -1;
    uint64_t seedsAtThatTime = 0;
};

} // namespace

// References to systems that are gone are skipped here; they are erased when a system is disabled.
std::vector<ParticleSystem*> ParticleSystem::all() {
    std::vector<ParticleSystem*> systems;
    for (const Ref<ParticleSystem>& each : Shared<Systems>().enabled)
        if (ParticleSystem* system = each.get())
            systems.push_back(system);
    return systems;
}

void ParticleSystem::OnEnable() {
    Systems& systems = Shared<Systems>();
    systems.enabled.push_back(this);
    const double now = Time::preciseStageTime();
    if (now != systems.seedTime) {
        systems.seedTime = now;
        systems.seedsAtThatTime = 0;
    }
    // Counting up before use gives systems enabled at the same stage time the numbers 1, 2 and so
    // on, hence different seeds. The bit cast takes in the whole double, so even times a fraction
    // of a second apart differ.
    _random = RandomSource(std::bit_cast<uint64_t>(now) * 0x9e3779b97f4a7c15u + 0x5eed0000 + ++systems.seedsAtThatTime);
    if (_playOnEnable) {
        _isEmitting = true;
        _hasNotified = false;
        _elapsed = 0;
        // The burst is only owed here; the next `Advance` emits it.
        _owed = static_cast<float>(_burst);
    }
}

void ParticleSystem::OnDisable() {
    std::erase_if(Shared<Systems>().enabled, [this](const Ref<ParticleSystem>& s) { return !s || s.get() == this; });
    _particles.clear();
    _isEmitting = false;
}

std::vector<ParticleSystem*> ParticleSystem::family() {
    return node().GetComponentsInChildren<ParticleSystem>();
}

// Restarts the emission from the beginning of its duration and lets `onStopped` fire again.
// Particles already out stay.
void ParticleSystem::Play() {
    for (ParticleSystem* system : family()) {
        system->_isEmitting = true;
        system->_hasNotified = false;
        system->_elapsed = 0;
        system->_owed = static_cast<float>(system->_burst);
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : family())
        system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : family())
        system->_particles.clear();
}

void ParticleSystem::SetRealtime(bool realtime) {
    for (ParticleSystem* system : family())
        system->_realtime = realtime;
}

bool ParticleSystem::isAlive() const {
    for (const ParticleSystem* system : node().GetComponentsInChildren<ParticleSystem>())
        if (system->_isEmitting || !system->_particles.empty())
            return true;
    return false;
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
    const float t = Math::Clamp01(particle.age / particle.lifetime);
    return particle.color * Math::Lerp(Color::White, _endColor, t);
}

float ParticleSystem::SizeAt(const Particle& particle) const {
    const float t = Math::Clamp01(particle.age / particle.lifetime);
    // A particle born 0.3 m across with an end size of 0 is 0.15 m across at half its life.
    return particle.size * Math::Lerp(1.f, _endSize, t);
}

void ParticleSystem::OnUpdate() {
    Advance(_realtime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= _gravity * seconds;
        // Without the floor a long step would turn the particle round: a drag of 4 over 0.5 s
        // gives a factor of -1, where this stops it instead.
        particle.velocity *= std::max(0.f, 1 - _drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (_isEmitting) {
        // Only time left within the duration earns particles. A rate of 10 over 0.25 s adds 2.5:
        // two are emitted and the half is carried over, so the rate holds at any frame length.
        _owed += _rate * std::min(seconds, std::max(0.f, _duration - _elapsed));
        _elapsed += seconds;
        const int due = static_cast<int>(_owed);
        _owed -= static_cast<float>(due);
        // Emitting after the ageing above lets new particles start at age 0 and stay for at least
        // this frame.
        Emit(due);
        if (_elapsed >= _duration) {
            if (_looping) {
                // Keeps the time past the end, so 1.1 s into a loop of 1 s becomes 0.1. The lower
                // bound keeps a duration of 0 from making the remainder undefined.
                _elapsed = std::fmod(_elapsed, std::max(_duration, 1e-3f));
                _owed += static_cast<float>(_burst);
            } else {
                _isEmitting = false;
            }
        }
    }
    NotifyWhenDone();
}

void ParticleSystem::NotifyWhenDone() {
    if (_hasNotified || isAlive())
        return;
    // Set before the signal goes out, so that a listener calling `Play` can clear it again without
    // this undoing it.
    _hasNotified = true;
    // The root of an effect speaks for the systems below it, so theirs stay quiet.
    for (Node* above = node().parent(); above; above = above->parent())
        if (above->GetComponent<ParticleSystem>())
            return;
    onStopped();
}

void ParticleSystem::Emit(int count) {
    const Mat4& matrix = node().worldMatrix();
    const Quat rotation = node().rotation();
    // Particles beyond the maximum are dropped rather than postponed, as `Advance` has already
    // taken them off the debt.
    for (int i = 0; i < count && std::ssize(_particles) < _maxParticles; ++i) {
        Vec3 direction, start;
        switch (_shape) {
        case Shape::Sphere:
        case Shape::Hemisphere:
            direction = Math::Normalized(_random.InsideUnitSphere());
            // A sample at the very centre has no direction, so it goes up.
            if (direction == Vec3(0))
                direction = Math::Up;
            if (_shape == Shape::Hemisphere)
                direction.y = std::abs(direction.y);
            start = direction * _radius * _random.Value();
            break;
        case Shape::Ring: {
            const float angle = _random.Range(0.f, 2 * Math::Pi);
            direction = {std::sin(angle), 0, std::cos(angle)};
            start = direction * _radius;
            break;
        }
        case Shape::Cone: {
            const Vec2 disc = _random.InsideUnitCircle();
            // The limit of 89 degrees keeps the tangent finite. One disc sample sets both the lean
            // and the start: at 45 degrees the reach is 1, so a particle from the rim leans 45
            // degrees outwards and one from the middle flies straight up.
            const float reach = std::tan(glm::radians(std::clamp(_spread, 0.f, 89.f)));
            direction = Math::Normalized(Vec3(disc.x * reach, 1, disc.y * reach));
            start = Vec3(disc.x, 0, disc.y) * _radius;
            break;
        }
        }
        Particle particle;
        const float speed = _random.Range(_speed.x, _speed.y);
        particle.position = _worldSpace ? Vec3(matrix * Vec4(start, 1)) : start;
        // The start goes through the whole matrix but the direction is only turned, so scaling the
        // node does not change the speed.
        particle.velocity = (_worldSpace ? rotation * direction : direction) * speed;
        // The minimum keeps the division by lifetime in `ColorAt` and `SizeAt` defined.
        particle.lifetime = std::max(_random.Range(_lifetime.x, _lifetime.y), 1e-3f);
        particle.size = _random.Range(_size.x, _size.y);
        particle.share = _random.Value();
        particle.color = _startColor;
        _particles.push_back(particle);
    }
}

} // namespace ostrabay
