/*
 * Wires the panel's three buttons: one only hides the panel, the other two hide it first and then
 * request their window through a shared helper.
 */
#include "home/menu/UISettingMenu.h"

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

void Open(WindowID window) {
    // With no UI manager the window request is skipped, but the click sound is still played.
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(window);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

} // namespace

void UISettingMenu::OnCreate() {
    buttonClose->onClick.Add(this, &UISettingMenu::OnClose);
    buttonSetting->onClick.Add(this, &UISettingMenu::OnClickButtonSetting);
    buttonMail->onClick.Add(this, &UISettingMenu::OnClickButtonMail);
}

void UISettingMenu::OnClose() {
    node().SetActive(false);
}

void UISettingMenu::OnClickButtonSetting() {
    // Only this panel's node is switched off, so it is already hidden when the window is
    // requested.
    OnClose();
    Open(WindowID::SettingsWindow);
}

void UISettingMenu::OnClickButtonMail() {
    OnClose();
    Open(WindowID::Mail);
}

REGISTER_COMPONENT(UISettingMenu);

} // namespace ostrabay
