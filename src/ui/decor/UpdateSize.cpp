/*
 * Each enabling starts one delayed copy; later changes of the source are not followed.
 */
#include "ui/decor/UpdateSize.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UpdateSize::OnEnable() {
    Copy();
}

Routine UpdateSize::Copy() {
    co_await Delay(DelaySeconds);
    RectTransform& own = node().RequireComponent<RectTransform>();
    const Vec2 size = own.size();
    const Vec2 from = source->size() + _offset;
    // An axis that is not selected keeps its own size: 100 x 50 with only width copied from 300
    // plus 20 becomes 320 x 50.
    own.SetSize({_isWidth ? from.x : size.x, _isHeight ? from.y : size.y});
}

REGISTER_COMPONENT(UpdateSize);

} // namespace ostrabay
