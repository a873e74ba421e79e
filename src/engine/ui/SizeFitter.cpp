/*
 * Sets the node's size to its preferred size on each axis that asks for it; changes of mode and
 * enabling only mark the layout dirty, and the size itself changes in Fit.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace ostrabay {

REGISTER_COMPONENT(SizeFitter);

void SizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
    Layout::MarkDirty(node());
}

void SizeFitter::OnEnable() {
    Layout::MarkDirty(node());
}

void SizeFitter::Fit() {
    auto& rect = node().RequireComponent<RectTransform>();
    // An Unconstrained axis keeps the size read here, and a fixed width still shapes the preferred
    // height.
    Vec2 size = rect.size();
    if (_horizontal == FitMode::Preferred)
        size.x = Layout::PreferredSize(node()).x;
    // The height follows the width that the node now has.
    if (_vertical == FitMode::Preferred)
        size.y = Layout::PreferredSize(node(), size.x).y;
    rect.SetSize(size);
}

} // namespace ostrabay
