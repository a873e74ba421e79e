// The wake of a boat: the water scrolls under a sailing hull and behind it, and all of it fades once it has landed.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include <array>

namespace ostrabay {

class BoatVFX : public Component {
public:
    void SetParts(SpriteRenderer* body, SpriteRenderer* tail, ParticleSystem* left, ParticleSystem* right);
    void Setup();
    void OnDepartDone();
    float fadeAlpha() const { return _fade.a; }

private:
    void OnUpdate() override;
    void PaintSides();

    Ref<SpriteRenderer> _waveBody; // the foam about the hull
    Ref<SpriteRenderer> _waveTail; // the trail behind it
    Ref<ParticleSystem> _waveLeft;
    Ref<ParticleSystem> _waveRight;
    Vec2 _bodyTextureSpeedRun{0.25f, 0.25f}; // texture widths a second
    Vec2 _bodyTextureSpeedIdle{0.25f, 0};
    Vec2 _tailTextureSpeed{0, 0.25f};
    float _offsetLoop = 1;
    float _fadeSpeed = 0.5f; // alpha a second

    Vec2 _bodyOffset{0};
    Vec2 _tailOffset{0};
    Vec2 _bodyTextureSpeed{0};
    Color _fade{1, 1, 1, 1};
    bool _startFade = false;
    Material _sideMaterial;                  // one copy for both sprays: its colour tints what they give off
    std::array<Color, 2> _sideStartColors{}; // each spray's own colour at birth, as its template has it
    bool _sideStartColorsKept = false;

    FIELDS(BoatVFX, _waveBody, _waveTail, _waveLeft, _waveRight, _bodyTextureSpeedRun, _bodyTextureSpeedIdle,
           _tailTextureSpeed, _offsetLoop, _fadeSpeed)
};

} // namespace ostrabay
