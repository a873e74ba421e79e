// One 5 x 5 m tile of an island on which a defending team stands: who claims it, and its fading coloured marker.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace ostrabay {

class DefenseTeamLink;
class Island;

class GatherArea : public Component {
public:
    MEMBER_ENUM(State, Free = 0, Targeted = 1, Holded = 2);

    static constexpr float TweenDurationDefault = 0.25f;

    // The area's position is its corner; this is its middle.
    Vec3 center() const { return _center; }
    Vec3 position() const;
    Vec3 arrow() const { return _arrow; }
    void SetArrow(Vec3 arrow) { _arrow = arrow; }
    void SetRenderer(ModelRenderer* renderer) { _renderer = renderer; }
    bool isEmpty() const { return !_registedTeam; }
    State state() const { return _state; }
    DefenseTeamLink* registedTeam() const;
    const std::vector<Ref<GatherArea>>& neighbours() const { return _neighbours; }

    void PreprareBattle(Island& island);
    // A team that held the area is told that `newTeam` took it.
    void RegisterTeam(DefenseTeamLink& newTeam, GatherArea* teamNewPreviousArea);
    void OnCommanderReached();
    void DeregisterTeam(DefenseTeamLink& team);
    void SetVisible(bool isVisible);
    // Logs and keeps the state when it is already `newState`.
    void ChangeState(State newState);
    Color GetColor() const;
    void ClearBattle();

private:
    void FindNeighbours(const std::vector<GatherArea*>& areas);
    void TweenAlpha(float alpha, Callback<> onComplete);
    Color markerColor() const;
    void SetMarkerColor(Color color);

    Vec3 _arrow = Math::Forward;
    Ref<ModelRenderer> _renderer;
    float _tweenDuration = TweenDurationDefault;

    State _state = State::Free;
    Ref<DefenseTeamLink> _registedTeam;
    Vec3 _center{0};
    std::vector<Ref<GatherArea>> _neighbours;
    Tween _visualTween;

    FIELDS(GatherArea, _arrow, _renderer, _tweenDuration)
};

} // namespace ostrabay
