// The gift-code window: a field and a claim button, which hands the typed text to the gift-code store.
#pragma once

#include "ui/window/Window.h"

namespace ostrabay {

class TextField;
class UIBaseButton;

class GiftCodeWindow : public Window {
protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<TextField> inputCode;
    Ref<UIBaseButton> buttonClaim;

    FIELDS(GiftCodeWindow, inputCode, buttonClaim)
};

} // namespace ostrabay
