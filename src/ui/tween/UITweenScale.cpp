/*
 * Shrinks the node to its start scale as a show begins, then grows it to exactly 1.
 */
#include "ui/tween/UITweenScale.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

std::vector<Tween> UITweenScale::ShowTweens() {
    node().SetLocalScale(Vec3(_scale));
    return {Tween::Scale(node(), 1, _duration)};
}

void UITweenScale::ShowComplete() {
    node().SetLocalScale(Vec3(1));
}

REGISTER_COMPONENT(UITweenScale);

} // namespace ostrabay
