/*
 * Keeps the alpha within 0 to 1, and climbs from a node through its parents until an enabled group
 * that is not interactable refuses the interaction.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Math::Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* each = &node; each; each = each->parent())
        if (const auto* group = each->GetComponent<CanvasGroup>(); group && group->enabled() && !group->_interactable)
            return false;
    return true;
}

} // namespace ostrabay
