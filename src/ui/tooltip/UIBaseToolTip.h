// The base of the tooltip panels: it places its body next to a point, inside the screen, keeps its arrow over the
// point, and closes at the next press.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <any>
#include <vector>

namespace ostrabay {

class UIBaseItem;

class UIBaseToolTip : public Component {
public:
    // How far the arrow may stray from the body's middle, in canvas units.
    static constexpr float ArrowRange = 220;

    // Subclasses read their content from `args` first.
    virtual void SetData(Vec3 position, const std::vector<std::any>& args);
    virtual void Refresh();
    void Close();
    // The item slot under a screen position, or null.
    static UIBaseItem* CheckAndShowToolTip(Vec2 inputPosition);

protected:
    // A press anywhere closes the base panel.
    virtual void HandleInput(Vec2 inputPosition);

private:
    void OnUpdate() override;
    // The body's place for an anchor at (x, y), moved inside the screen at the top and the sides.
    Vec2 GetPositionCalculator(float x, float y);

    Ref<Node> goContent;
    OptionalRef<Node> goTop;
    Ref<Node> botLeftScreen;
    Ref<Node> topRightScreen;
    Ref<Node> botLeftToolTip;
    Ref<Node> topRightToolTip;
    Vec3 _position{0, 0, 0};
    int _shownFrame = -1;

    FIELDS(UIBaseToolTip, goContent, goTop, botLeftScreen, topRightScreen, botLeftToolTip, topRightToolTip)
};

} // namespace ostrabay
