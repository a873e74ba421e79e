/*
 * Scrolls and fades a boat's wake by writing changed copies of the materials back to their
 * renderers. Setup runs at the start of every trip: it puts on the shared materials, restores full
 * opacity and starts the side sprays. OnUpdate then moves the two texture offsets each frame.
 * OnDepartDone switches the body to its idle speed and lets OnUpdate begin the fade, which ends by
 * stopping the sprays.
 */
#include "battle/boats/BoatVFX.h"

#include "battle/BattleWorldHooks.h"
#include "data/battle/MaterialsConfig.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

#include "engine/scene/Template.h"
#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(BoatVFX);

namespace {

// Only an axis past the loop is cut back, keeping its remainder: with a loop of 1, 1.004 becomes
// 0.004. Values at or below the loop, negative ones included, pass unchanged.
Vec2 Wrap(Vec2 offset, float loop) {
    for (int axis = 0; axis < 2; ++axis)
        if (offset[axis] > loop)
            offset[axis] = std::fmod(offset[axis], loop);
    return offset;
}

void SetOffset(SpriteRenderer* renderer, Vec2 offset) {
    if (!renderer)
        return;
    // The local copy changes nothing until SetMaterial. Starting from the current material keeps
    // the alpha that SetAlpha wrote.
    Material material = renderer->material();
    material.offset = offset;
    renderer->SetMaterial(material);
}

void SetAlpha(SpriteRenderer* renderer, float alpha) {
    if (!renderer)
        return;
    Material material = renderer->material();
    material.color.a = alpha;
    renderer->SetMaterial(material);
}

} // namespace

void BoatVFX::SetParts(SpriteRenderer* body, SpriteRenderer* tail, ParticleSystem* left, ParticleSystem* right) {
    _waveBody = body;
    _waveTail = tail;
    _waveLeft = left;
    _waveRight = right;
}

void BoatVFX::Setup() {
    if (const MaterialsConfig* materials = Shared<BattleWorldHooks>().materials) {
        if (_waveBody)
            _waveBody->SetMaterial(materials->BoatWaveBody());
        if (_waveTail)
            _waveTail->SetMaterial(materials->BoatWaveTail());
        _sideMaterial = materials->BoatWaveSide();
    }
    _sideMaterial.color = Color(1, 1, 1, 1);
    // The colours must be read before PaintSides first overwrites them; a later read could take
    // the faded alpha of the last trip for the template's own.
    if (!_sideStartColorsKept) {
        // A pooled boat is set up again: its sprays keep the colours that their template gave them.
        _sideStartColors = {_waveLeft ? _waveLeft->startColor() : Color(),
                            _waveRight ? _waveRight->startColor() : Color()};
        _sideStartColorsKept = true;
    }
    PaintSides();
    _bodyOffset = _tailOffset = Vec2(0);
    _bodyTextureSpeed = _bodyTextureSpeedRun;
    _fade = Color(1, 1, 1, 1);
    _startFade = false;
    SetAlpha(_waveBody.get(), 1);
    SetAlpha(_waveTail.get(), 1);
    for (ParticleSystem* side : {_waveLeft.get(), _waveRight.get()})
        if (side)
            side->Play();
}

void BoatVFX::OnDepartDone() {
    _bodyTextureSpeed = _bodyTextureSpeedIdle;
    _startFade = true;
}

void BoatVFX::OnUpdate() {
    const float dt = Time::deltaTime();
    _bodyOffset = Wrap(_bodyOffset + _bodyTextureSpeed * dt, _offsetLoop);
    _tailOffset = Wrap(_tailOffset + _tailTextureSpeed * dt, _offsetLoop);
    SetOffset(_waveBody.get(), _bodyOffset);
    SetOffset(_waveTail.get(), _tailOffset);
    if (_startFade && _fade.a > 0) {
        // At 0.5 alpha a second the fade takes two seconds. The clamp makes it end on exactly 0,
        // which the spray test below compares with, and the outer test then ends the fading, so
        // Stop is called once per fade.
        _fade.a = std::max(0.f, _fade.a - dt * _fadeSpeed);
        // A landed boat lies on the beach: its trail and the foam about it go, which also spares drawing them.
        SetAlpha(_waveBody.get(), _fade.a);
        SetAlpha(_waveTail.get(), _fade.a);
        _sideMaterial.color = _fade;
        PaintSides();
        // The side spray stops once the boat has landed; what is in the air finishes.
        for (ParticleSystem* side : {_waveLeft.get(), _waveRight.get()})
            if (side && _fade.a == 0)
                side->Stop();
    }
}

// Multiplies the kept colours rather than the current ones, so the fade does not compound from
// frame to frame: a spray born with alpha 0.8 gets 0.4 when the fade is at 0.5.
void BoatVFX::PaintSides() {
    ParticleSystem* sides[] = {_waveLeft.get(), _waveRight.get()};
    for (std::size_t index = 0; index < std::size(sides); ++index)
        if (sides[index])
            sides[index]->SetStartColor(_sideStartColors[index] * _sideMaterial.color);
}

} // namespace ostrabay
