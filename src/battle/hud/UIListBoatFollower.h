// Markers at the screen's edge for raider boats that sail outside the view, each pointing from the middle of the
// screen towards its boat. They hide when no raider crew is left.
#pragma once

#include "data/ids/AttackerID.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class AttackSide;
class Camera;
class Node;

// One boat as the panel sees it.
struct BoatFollowerData {
    Vec2 Position{0};      // Panel units from the bottom left, within the panel.
    bool IsActive = false; // The boat lies outside the panel.
    AttackerID attackerID{};
};

// One marker: `go` is switched on while its boat is out of view.
class BoatFollower : public Component {
public:
    void SetData(const BoatFollowerData* data, Vec2 center);

private:
    Ref<Node> go;
    Ref<Node> arrow;
    // Panel units between the marker's centre and the panel's edges, clear of the HUD's bars and cards.
    float insetSides = 90;
    float insetTop = 90;
    float insetBottom = 90;

    FIELDS(BoatFollower, go, arrow, insetSides, insetTop, insetBottom)
};

class UIListBoatFollower : public Component {
public:
    // Where a point of the world lies on a panel of that size, in its units; `pixelsToPanel` is panel units per
    // screen pixel. Strictly outside the panel counts as out of view.
    static BoatFollowerData GetBoatPosition(Vec3 boat, const Camera& camera, float pixelsToPanel, Vec2 panelSize);

    void HideAll();
    const std::vector<BoatFollowerData>& datas() const { return _boatFollowerDatas; }

protected:
    void OnEnable() override;

private:
    void OnLateUpdate() override;

    std::vector<Ref<BoatFollower>> boatFollower;
    std::vector<BoatFollowerData> _boatFollowerDatas;

    FIELDS(UIListBoatFollower, boatFollower)
};

} // namespace ostrabay
