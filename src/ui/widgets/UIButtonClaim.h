// A claim button: its label reads claim or claimed, and its first icon shines while it can be claimed.
#pragma once

#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

class UIButtonClaim : public UIBaseButton {
public:
    void SetActiveButton(bool isActive) override;

private:
    // Keeps the label that the window wrote.
    bool _forceText = false;

    FIELDS(UIButtonClaim, _forceText)
};

} // namespace ostrabay
