/*
 * Walks a node tree depth first, giving the root and each descendant the stage's layer.
 */
#include "home/stage/HomeStageLayer.h"

#include "battle/physics/LayerHelper.h"
#include "engine/scene/Node.h"

namespace ostrabay {

void HomeStageLayer::Apply(Node& root) {
    root.SetLayer(LayerHelper::homeStageLayer);
    for (const auto& child : root.children())
        Apply(*child);
}

} // namespace ostrabay
