// Fades a subtree as one, and switches its controls and its hits off together.
#pragma once

#include "engine/scene/Component.h"

namespace ostrabay {

class CanvasGroup : public Component {
public:
    // Multiplies the alpha of everything under the node, other groups included.
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    // Controls under a group that is not interactable ignore the pointer, but still stop it.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // When false, pointers pass through the subtree to what lies behind.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // Whether the node and every group above it let controls work.
    static bool AllowsInteraction(const Node& node);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;

    FIELDS(CanvasGroup, _alpha, _interactable, _blocksRaycasts)
};

} // namespace ostrabay
