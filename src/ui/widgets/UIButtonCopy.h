// A button that copies a label's or a text field's text to the clipboard and says so.
#pragma once

#include "engine/ui/TextField.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

class UIButtonCopy : public UIBaseButton {
public:
    void HandleOnClick() override;

private:
    OptionalRef<TextField> inputField;
    OptionalRef<Label> textInput;

    FIELDS(UIButtonCopy, inputField, textInput)
};

} // namespace ostrabay
