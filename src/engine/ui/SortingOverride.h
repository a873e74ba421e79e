// Lifts a subtree out of its canvas's painting order: it is drawn, and hit, at its own order among the canvases,
// and no mask above it cuts it. A list's one highlighted row can so rise above a dimming overlay.
#pragma once

#include "engine/scene/Component.h"

namespace ostrabay {

class SortingOverride : public Component {
public:
    // Compared with the canvases' sorting orders; at a tie it goes above the canvas.
    int order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    int _order = 0;

    FIELDS(SortingOverride, _order)
};

} // namespace ostrabay
