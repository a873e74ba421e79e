// A tab's button: wider, with its label shown and its icon raised, while its page is the one shown.
#pragma once

#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

class UIButtonTab : public UIBaseButton {
public:
    // Canvas units.
    static constexpr float ActiveWidth = 202;
    static constexpr float InactiveWidth = 172;

    void SetActiveButton(bool isActive) override;
    virtual void SetActiveButtonTab(bool isActive);

protected:
    OptionalRef<Node> transformIcon;
    OptionalRef<RectTransform> rectTransform;
    OptionalRef<Node> posActive;
    OptionalRef<Node> posInactive;

    FIELDS(UIButtonTab, transformIcon, rectTransform, posActive, posInactive)
};

} // namespace ostrabay
