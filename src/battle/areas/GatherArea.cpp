/*
 * Tracks which team claims a tile and fades the tile's marker to match. `PreprareBattle` sets the
 * middle, the neighbours and a free state; then `RegisterTeam` makes the area targeted,
 * `OnCommanderReached` held and `DeregisterTeam` free again. Each of these changes the state
 * before it calls `SetVisible`, which reads the state to choose the alpha and refuses to hide a
 * targeted area. One tween drives the marker, so a new fade has to replace the running one.
 */
#include "battle/areas/GatherArea.h"

#include "battle/BattleWorldHooks.h"
#include "battle/DefenseTeamLink.h"
#include "battle/island/Island.h"
#include "data/Constant.h"
#include "data/battle/MaterialsConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include "engine/scene/Template.h"
#include <array>
#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(GatherArea);

namespace {

// Two areas touch when some corners of theirs are this close and their middles differ less than a tier in height.
constexpr float NeighbourCornerDistance = 3.2f;
// A step of exactly 3 still counts as a neighbour.
constexpr float NeighbourHeightDifference = 3.01f;

float ShownAlpha(GatherArea::State state) {
    return state == GatherArea::State::Targeted ? 0.6f : 0.4f;
}

float RestingAlpha(GatherArea::State state) {
    return state == GatherArea::State::Targeted ? 0.6f : 0.25f;
}

} // namespace

Vec3 GatherArea::position() const {
    return node().position();
}

// Has to run before the neighbours or the state are used.
void GatherArea::PreprareBattle(Island& island) {
    _visualTween.Kill();
    _center = position() + Constant::areaSize * 0.5f;
    FindNeighbours(island.GatherAreas());
    // The marker's own copy of the shared look, in the colour that it has now.
    if (const MaterialsConfig* materials = Shared<BattleWorldHooks>().materials; materials && _renderer) {
        // The present colour is kept, so the fade below starts from what the marker shows now.
        Material material = materials->GatherArea();
        material.color = _renderer->material().color;
        _renderer->SetMaterial(material);
    }
    // A state that equals none of the real ones, so that `ChangeState` accepts `Free` even when
    // the area was free already.
    _state = static_cast<State>(Constant::enumNone);
    ChangeState(State::Free);
    SetVisible(false);
}

// Compares the four corners of both tiles. Tiles that share an edge at the same height have
// corners at distance 0. With a step of 3 and a gap of 1 the squared distance is 9 + 1 = 10, under
// the limit of 3.2 * 3.2 = 10.24; a gap of 1.2 gives 10.44 and is too far.
void GatherArea::FindNeighbours(const std::vector<GatherArea*>& areas) {
    _neighbours.clear();
    const float h = Constant::areaHalfSizeXZ;
    const std::array<Vec3, 4> corners{Vec3(h, 0, h), Vec3(-h, 0, -h), Vec3(-h, 0, h), Vec3(h, 0, -h)};
    const float limit = NeighbourCornerDistance * NeighbourCornerDistance;
    for (GatherArea* other : areas) {
        if (other == this)
            continue;
        // Worked out from the position, because the other area may not have been prepared yet and
        // its `_center` would be stale.
        const Vec3 otherCenter = other->position() + Constant::areaSize * 0.5f;
        if (std::abs(_center.y - otherCenter.y) >= NeighbourHeightDifference)
            continue;
        bool touches = false;
        for (const Vec3& mine : corners)
            for (const Vec3& theirs : corners)
                touches = touches || Math::SqrLength(_center + mine - (otherCenter + theirs)) < limit;
        if (touches)
            _neighbours.push_back(other);
    }
}

void GatherArea::RegisterTeam(DefenseTeamLink& newTeam, GatherArea* teamNewPreviousArea) {
    // The old team is told before the owner is replaced. If it deregisters from inside this call,
    // the lines below still leave the area targeted by the new team.
    if (_registedTeam && _registedTeam != &newTeam)
        _registedTeam->OnLostAreaByOtherTeam(newTeam, teamNewPreviousArea);
    _registedTeam = &newTeam;
    if (_state != State::Targeted)
        ChangeState(State::Targeted);
    SetVisible(true);
}

void GatherArea::OnCommanderReached() {
    if (_state != State::Holded)
        ChangeState(State::Holded);
    SetVisible(false);
}

void GatherArea::DeregisterTeam(DefenseTeamLink& team) {
    // The state goes first: `SetVisible(false)` does nothing while the area is targeted.
    ChangeState(State::Free);
    if (_registedTeam == &team)
        _registedTeam = nullptr;
    SetVisible(false);
}

void GatherArea::ChangeState(State newState) {
    if (_state == newState) {
        Log::Error("Area {0} change state to {1} fail!", node().name(), EnumName(newState));
        return;
    }
    _state = newState;
}

// Green for a held area of the selected team, the commander's colour while targeted, white
// otherwise. `TweenAlpha` replaces the alpha.
Color GatherArea::GetColor() const {
    const BattleWorldHooks& hooks = Shared<BattleWorldHooks>();
    if (_state == State::Holded && _registedTeam && hooks.selectedTeam && hooks.selectedTeam() == _registedTeam)
        return Color(0, 1, 0, 1);
    if (_state == State::Targeted && _registedTeam)
        return _registedTeam->CommanderColor();
    return Color(1, 1, 1, 1);
}

void GatherArea::SetVisible(bool isVisible) {
    if (!isVisible && _state == State::Targeted)
        return;
    if (!node().activeSelf())
        node().SetActive(true);
    // A fade-out left running would switch the node off after the marker was shown again.
    _visualTween.Kill();
    if (isVisible) {
        // Two fades in a row: a free area rises to 0.4 and settles at 0.25, a targeted one stays
        // at 0.6. The second reads the state when it starts, not when it was set up.
        TweenAlpha(ShownAlpha(_state), {this, [this] { TweenAlpha(RestingAlpha(_state), {}); }});
    } else {
        // The node stays active until the marker has faded out.
        TweenAlpha(0, {this, [this] { node().SetActive(false); }});
    }
}

void GatherArea::TweenAlpha(float alpha, Callback<> onComplete) {
    // The colour is taken once, here; a later change of team or selection shows only with the next
    // fade.
    Color target = GetColor();
    target.a = alpha;
    _visualTween = Tween::To<Color>(
                       this, [this] { return markerColor(); }, [this](Color color) { SetMarkerColor(color); }, target,
                       _tweenDuration)
                       .SetEase(Ease::Linear)
                       .SetUnscaled()
                       .OnComplete(std::move(onComplete));
}

Color GatherArea::markerColor() const {
    // Without a renderer the tween still gets a start value, a transparent white.
    return _renderer ? _renderer->material().color : Color(1, 1, 1, 0);
}

void GatherArea::SetMarkerColor(Color color) {
    if (!_renderer)
        return;
    Material material = _renderer->material();
    material.color = color;
    _renderer->SetMaterial(material);
}

void GatherArea::ClearBattle() {
    _visualTween.Kill();
}

DefenseTeamLink* GatherArea::registedTeam() const {
    return _registedTeam;
}

} // namespace ostrabay
