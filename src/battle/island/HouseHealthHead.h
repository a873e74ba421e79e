// A health gauge above a house that shows for a while after each hit, turned to the camera.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace ostrabay {

class HouseHealthHead : public Component {
public:
    static constexpr float ShowSeconds = 7; // unscaled

    void SetFill(Node* fill) { _fill = fill; }
    void Setup();
    // From 0 to 1.
    void Show(float fillAmount);
    void Hide();

private:
    void OnLateUpdate() override;

    Ref<Node> _fill;
    float _showDoneTimestamp = 0;

    FIELDS(HouseHealthHead, _fill)
};

} // namespace ostrabay
