/*
 * Measures the tooltip's corner nodes against those of the screen to find a place for the body,
 * then sets the arrow over the anchor point. `SetData` stores the anchor, so `Refresh` can place
 * the panel again without it. From the next frame on, the update hands the first press it finds to
 * `HandleInput`, which a subclass may override.
 */
#include "ui/tooltip/UIBaseToolTip.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerRouter.h"
#include "ui/items/UIBaseItem.h"

#include <algorithm>

namespace ostrabay {

void UIBaseToolTip::SetData(Vec3 position, const std::vector<std::any>&) {
    _position = position;
    // The press that opened the panel must not close it.
    _shownFrame = Time::frameCount();
    Refresh();
}

void UIBaseToolTip::Refresh() {
    const Vec2 place = GetPositionCalculator(_position.x, _position.y);
    goContent->SetPosition({place.x, place.y, 0});
    if (Node* arrow = goTop.get()) {
        const Vec3 at = arrow->position();
        // The arrow takes the anchor's x in world space and is then limited in local space, so it
        // stops at `ArrowRange` when the body was pushed far aside.
        arrow->SetPosition({_position.x, at.y, at.z});
        Vec3 local = arrow->localPosition();
        local.x = std::clamp(local.x, -ArrowRange, ArrowRange);
        arrow->SetLocalPosition(local);
    }
}

Vec2 UIBaseToolTip::GetPositionCalculator(float x, float y) {
    // The body must stand at the anchor first, since the corners read below are compared with that
    // place.
    goContent->SetPosition({x, y, 0});
    const Vec3 screenLow = botLeftScreen->position();
    const Vec3 screenHigh = topRightScreen->position();
    Vec3 low = botLeftToolTip->position();
    Vec3 high = topRightToolTip->position();
    // The body hangs below the point, so that it hides nothing at or above it.
    if (high.y > y) {
        // With y = 500 and a top corner at 560, the body drops 60 to 440 and its top lies at 500.
        // A screen top of 480 then lowers it by 20 more, to 420.
        const float lift = high.y - y;
        y -= lift;
        low.y -= lift;
        high.y -= lift;
    }
    if (high.y > screenHigh.y)
        y -= high.y - screenHigh.y;
    if (low.x < screenLow.x)
        x += screenLow.x - low.x;
    if (high.x > screenHigh.x)
        x -= high.x - screenHigh.x;
    return {x, y};
}

void UIBaseToolTip::Close() {
    node().SetActive(false);
}

void UIBaseToolTip::HandleInput(Vec2) {
    Close();
}

void UIBaseToolTip::OnUpdate() {
    if (Time::frameCount() == _shownFrame)
        return;
    for (const InputEvent& event : Shared<Input>().events())
        if (event.type == InputEvent::Type::PointerDown) {
            HandleInput(event.position);
            // One press is enough; later ones in the same frame are ignored.
            return;
        }
}

UIBaseItem* UIBaseToolTip::CheckAndShowToolTip(Vec2 inputPosition) {
    const Node* hit = Shared<PointerRouter>().Raycast(inputPosition);
    // The search goes up through the parents, so a hit on a part of a slot finds the slot.
    return hit ? hit->GetComponentInParent<UIBaseItem>() : nullptr;
}

REGISTER_COMPONENT(UIBaseToolTip);

} // namespace ostrabay
