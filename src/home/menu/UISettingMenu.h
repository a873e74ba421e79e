// The main menu's small panel behind the gear: the settings and the mailbox.
#pragma once

#include "engine/scene/Component.h"

namespace ostrabay {

class Button;

class UISettingMenu : public Component {
public:
    void OnClose();
    void OnClickButtonSetting();
    void OnClickButtonMail();

protected:
    void OnCreate() override;

private:
    Ref<Button> buttonClose;
    Ref<Button> buttonSetting;
    Ref<Button> buttonMail;

    FIELDS(UISettingMenu, buttonClose, buttonSetting, buttonMail)
};

} // namespace ostrabay
