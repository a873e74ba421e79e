// The panel that shows a power value with its change and the stats that changed, and hides itself after 3 s.
#pragma once

#include "data/ids/StatID.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

#include <vector>

namespace ostrabay {

class UINotificationChangeStat : public Component {
public:
    // Seconds of game time that the panel stays.
    static constexpr double ShowSeconds = 3;

    // One old and one new value for each `StatID`, in declared order. A stat that did not change, or was 0, is left
    // out. Each call shows the panel for the full time again.
    void SetData(float power, float powerChange, std::vector<float> statsValue, std::vector<float> statsValueNew);

private:
    Routine HideLater();

    Ref<Node> goArrowUp;
    Ref<Node> goArrowDown;
    Ref<Label> textPower;
    std::vector<Ref<Label>> textStats;
    Routine _hide;

    FIELDS(UINotificationChangeStat, goArrowUp, goArrowDown, textPower, textStats)
};

} // namespace ostrabay
