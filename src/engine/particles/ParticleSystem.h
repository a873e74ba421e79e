// Sparks, smoke, splashes and the like: round particles that an emitter sends out and that fade as they age.
// A template under content/effects/ describes one; the systems below it play, stop and report together with it.
//
// Particles move with the game's clock, or the real one in real-time mode, whether frames are drawn or not; they
// draw nothing into the game and take no numbers from the game's random stream.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class ParticleSystem : public Component {
public:
    // Where particles start and which way they fly: out from a ball, from its upper half, out along a flat ring, or
    // up through a cone of `spread` degrees.
    MEMBER_ENUM(Shape, Sphere, Hemisphere, Ring, Cone);

    struct Particle {
        Vec3 position{0}; // in the world, or under the node for a local system
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;  // metres across at birth
        float share = 0; // from 0 to 1: thinned out first when quality draws fewer
        Color color;     // at birth
    };

    static std::vector<ParticleSystem*> all();

    // Once, when it has stopped emitting and the last particle of it and of the systems below it has gone.
    Signal<> onStopped;

    // These act on the systems below this one too.
    void Play();
    // Emits no more and lets the particles that are out live on.
    void Stop();
    // Removes every particle.
    void Clear();

    bool isEmitting() const { return _isEmitting; }
    // Emitting, or with particles out, here or below.
    bool isAlive() const;
    const std::vector<Particle>& particles() const { return _particles; }

    float rate() const { return _rate; }
    // Particles a second.
    void SetRate(float rate) { _rate = std::max(rate, 0.f); }
    float radius() const { return _radius; }
    // Metres of the shape that particles start from.
    void SetRadius(float radius) { _radius = std::max(radius, 0.f); }
    const Color& startColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    bool realtime() const { return _realtime; }
    // On the real clock, so that it plays while the game is paused; for the systems below it too.
    void SetRealtime(bool realtime);
    bool looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }

    bool additive() const { return _additive; }
    bool worldSpace() const { return _worldSpace; }
    // Seconds of its motion that a particle is drawn out over: a falling drop becomes a streak.
    float stretch() const { return _stretch; }
    // The colour and size of a particle at this point of its life.
    Color ColorAt(const Particle& particle) const;
    float SizeAt(const Particle& particle) const;
    // Whether the drawing may thin it out at lower quality.
    bool isLarge() const { return _maxParticles >= 48 || _rate >= 24; }

    // Moves it on by that many seconds, as a frame does.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Emit(int count);
    void NotifyWhenDone();
    std::vector<ParticleSystem*> family();

    bool _playOnEnable = true;
    bool _looping = false;
    float _duration = 1;     // seconds of emission in each loop
    float _rate = 10;        // particles a second
    int _burst = 0;          // particles at the start of each loop
    Vec2 _lifetime{1, 1.5f}; // seconds, from and to
    Vec2 _speed{1, 2};       // metres a second, from and to
    Vec2 _size{0.2f, 0.3f};  // metres, from and to
    float _endSize = 0;      // of the size at birth, reached at death
    Color _startColor;
    Color _endColor = Color::White.WithAlpha(0); // multiplies the colour at birth by the end of life
    float _gravity = 0;                          // metres a second squared, downwards
    float _drag = 0;                             // of the speed lost each second
    Shape _shape = Shape::Sphere;
    float _radius = 0;
    float _spread = 25; // degrees of the cone
    bool _additive = false;
    bool _worldSpace = true;
    bool _realtime = false;
    int _maxParticles = 200;
    float _stretch = 0;

    std::vector<Particle> _particles;
    RandomSource _random;
    bool _isEmitting = false;
    bool _hasNotified = true;
    float _elapsed = 0;
    float _owed = 0; // particles due but not yet emitted

    FIELDS(ParticleSystem, _playOnEnable, _looping, _duration, _rate, _burst, _lifetime, _speed, _size, _endSize,
           _startColor, _endColor, _gravity, _drag, _shape, _radius, _spread, _additive, _worldSpace, _realtime,
           _maxParticles, _stretch)
};

} // namespace ostrabay
