/*
 * Each late update pairs the living attack crews that have a boat with the markers by index, and
 * shows a marker only while its boat projects outside the panel. GetBoatPosition turns the boat's
 * world point into a position clamped to the panel, and SetData insets that position and turns the
 * arrow. Crews beyond the number of markers get none. OnEnable sizes the data list to the markers,
 * which the shared index in the loop relies on.
 */
#include "battle/hud/UIListBoatFollower.h"

#include "battle/boats/Boat.h"
#include "battle/camera/CameraManager.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/AttackTeam.h"
#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace ostrabay {

// Null or inactive data hides the marker and leaves its place and angle as they were.
void BoatFollower::SetData(const BoatFollowerData* data, Vec2 center) {
    const bool shown = data && data->IsActive;
    if (shown) {
        RectTransform& rect = node().RequireComponent<RectTransform>();
        const Vec2 size = 2.f * center;
        // std::max keeps the upper bound from falling below the lower one on a small panel: with a
        // width of 150 and insets of 90, 60 is raised to 90 and the marker stands at 90.
        const Vec2 at(Math::Clamp(data->Position.x, insetSides, std::max(insetSides, size.x - insetSides)),
                      Math::Clamp(data->Position.y, insetBottom, std::max(insetBottom, size.y - insetTop)));
        rect.SetAnchoredPosition(at);
        // Aimed at the position on the panel's edge, not at the inset one. A boat straight to the
        // right gives 0 degrees, one straight above gives 90.
        const Vec2 towards = data->Position - center;
        const float degrees = glm::degrees(std::atan2(towards.y, towards.x));
        arrow->SetLocalEulerAngles(Vec3(0, 0, degrees));
    }
    go->SetActive(shown);
}

BoatFollowerData UIListBoatFollower::GetBoatPosition(Vec3 boat, const Camera& camera, float pixelsToPanel,
                                                     Vec2 panelSize) {
    const Vec3 screen = camera.WorldToScreenPoint(boat);
    const Vec2 p = Vec2(screen.x, screen.y) * pixelsToPanel;
    BoatFollowerData data;
    // Tested on the unclamped point, since after clamping it would never be outside.
    data.IsActive = p.x < 0 || p.x > panelSize.x || p.y < 0 || p.y > panelSize.y;
    data.Position = Vec2(Math::Clamp(p.x, 0.f, panelSize.x), Math::Clamp(p.y, 0.f, panelSize.y));
    return data;
}

void UIListBoatFollower::OnEnable() {
    _boatFollowerDatas.assign(boatFollower.size(), {});
    HideAll();
}

void UIListBoatFollower::HideAll() {
    for (BoatFollowerData& data : _boatFollowerDatas)
        data.IsActive = false;
    for (const Ref<BoatFollower>& follower : boatFollower)
        follower->SetData(nullptr, Vec2(0));
}

void UIListBoatFollower::OnLateUpdate() {
    const BattleHudLink& link = Shared<BattleHudLink>();
    const Camera* camera = link.camera ? link.camera->MainCamera() : nullptr;
    const Canvas* canvas = Canvas::Of(node());
    // Gathered anew each frame, so a marker is not tied to one boat: when a crew falls, those
    // after it move up a marker.
    std::vector<AttackTeam*> crews;
    if (link.attackSide)
        for (Team* team : link.attackSide->Teams())
            if (auto* crew = dynamic_cast<AttackTeam*>(team); crew && crew->IsAlive() && crew->boat())
                crews.push_back(crew);
    // With no crew left the markers would stand where the last boat was.
    if (!camera || !canvas || crews.empty()) {
        HideAll();
        return;
    }
    const Vec2 panel = node().RequireComponent<RectTransform>().size();
    // At a scale factor of 2, a point 300 pixels in lies 150 panel units in.
    const float pixelsToPanel = 1 / canvas->scaleFactor();
    for (size_t i = 0; i < boatFollower.size(); ++i) {
        BoatFollowerData& data = _boatFollowerDatas[i];
        // Cleared first, so that a marker past the last crew receives inactive data and hides.
        data.IsActive = false;
        if (i < crews.size()) {
            data = GetBoatPosition(crews[i]->boat()->node().position(), *camera, pixelsToPanel, panel);
            data.attackerID = crews[i]->waveBoat().attackerID();
        }
        boatFollower[i]->SetData(&data, panel / 2.f);
    }
}

REGISTER_COMPONENT(BoatFollower);
REGISTER_COMPONENT(UIListBoatFollower);

} // namespace ostrabay
