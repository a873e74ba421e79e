// Sizes its own node to what it holds: a text's size, or a group's children with its padding.
#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace ostrabay {

ENUM(FitMode, Unconstrained, Preferred);

class SizeFitter : public Component {
public:
    FitMode horizontal() const { return _horizontal; }
    FitMode vertical() const { return _vertical; }
    void SetFit(FitMode horizontal, FitMode vertical);

    // For `Layout`, before the node's own group arranges its children.
    void Fit();

protected:
    void OnEnable() override;

private:
    FitMode _horizontal = FitMode::Preferred;
    FitMode _vertical = FitMode::Preferred;

    FIELDS(SizeFitter, _horizontal, _vertical)
};

} // namespace ostrabay
