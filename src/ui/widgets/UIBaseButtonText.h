// A button whose label takes another colour in the inactive look.
#pragma once

#include "engine/core/Color.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

class UIBaseButtonText : public UIBaseButton {
public:
    void SetActiveButton(bool isActive) override;

protected:
    void Init() override;

private:
    Color _colorDeactive = Color::White;
    Color _colorActive = Color::White;

    FIELDS(UIBaseButtonText, _colorDeactive)
};

} // namespace ostrabay
