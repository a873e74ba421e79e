/*
 * Moves the tiles by a step fixed at start, and lifts one by twice their spacing once it falls
 * below a limit. Both spacing and limit come from the tiles' starting places.
 */
#include "ui/decor/UIPattenMove.h"

#include "engine/core/Time.h"
#include "engine/scene/Template.h"

#include <cmath>
#include <stdexcept>

namespace ostrabay {

void UIPattenMove::OnStart() {
    if (items.size() < 2)
        throw std::runtime_error("a moving pattern needs two items at least");
    _offset = {0, _speed * Time::deltaTime(), 0};
    _space = std::abs(items[1]->localPosition().y - items[0]->localPosition().y);
    _yMin = items[1]->localPosition().y - _space;
}

void UIPattenMove::OnUpdate() {
    if (Time::frameCount() % 2 != 0 || items.size() < 2)
        return;
    for (const Ref<Node>& item : items) {
        Vec3 position = item->localPosition() + _offset;
        // Starting at 0 and -1000, the spacing is 1000 and the limit -2000. A tile at -2005 goes
        // to -5, which is 1000 above the other at -1005.
        if (position.y < _yMin)
            position.y += 2 * _space;
        item->SetLocalPosition(position);
    }
}

REGISTER_COMPONENT(UIPattenMove);

} // namespace ostrabay
