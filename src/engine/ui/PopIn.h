// Makes a popup pop in each time it is shown: its panel grows from a little smaller with a slight overshoot, and the
// dimming behind it fades in.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace ostrabay {

class Graphic;

class PopIn : public Component {
public:
    // In unscaled time, so that a popup of a paused game pops too.
    static constexpr float Seconds = 0.28f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Node& panel() const;

    // What grows: this node when unbound.
    OptionalRef<Node> popupPanel;
    OptionalRef<Graphic> popupDim;
    // The scale that the panel starts from, against its own.
    float _from = 0.8f;

    std::optional<float> _dimAlpha;

    FIELDS(PopIn, popupPanel, popupDim, _from)
};

} // namespace ostrabay
