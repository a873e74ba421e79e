// The settings: music and sound volumes, the graphics level, the language, the cloud copy and the gift codes, the
// community links and the version of the build. Each change applies and is saved at once.
#pragma once

#include "ui/window/Window.h"

#include <vector>

namespace ostrabay {

class Button;
class Label;
class Slider;
class UIBaseButton;

class SettingWindow : public Window {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent(const std::any&) { Refresh(); }

    std::vector<Ref<Node>> _graphicTicks; // By graphics level.
    Ref<Label> _languageTxt;
    Ref<Label> _versionTxt;
    Ref<Label> _profileTxt;
    Ref<Slider> sliderSound;
    Ref<Slider> sliderMusic;
    Ref<UIBaseButton> buttonLanguage;
    std::vector<Ref<UIBaseButton>> buttonsGraphic;
    Ref<UIBaseButton> buttonSave;
    Ref<UIBaseButton> buttonLoad;
    Ref<UIBaseButton> buttonGiftCode;
    Ref<UIBaseButton> buttonDiscord;
    Ref<UIBaseButton> buttonFacebook;
    Ref<UIBaseButton> buttonCustomerService;
    Ref<Label> textRewardDiscord;
    Ref<Label> textRewardFacebook;

    FIELDS(SettingWindow, _graphicTicks, _languageTxt, _versionTxt, _profileTxt, sliderSound, sliderMusic,
           buttonLanguage, buttonsGraphic, buttonSave, buttonLoad, buttonGiftCode, buttonDiscord, buttonFacebook,
           buttonCustomerService, textRewardDiscord, textRewardFacebook)
};

// One button for each language whose texts are complete, each named in its own language.
class LanguageWindow : public Window {
public:
    void Refresh();
    void SelectLanguage(const std::string& name);

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    std::vector<Ref<UIBaseButton>> buttonLanguages;
    std::vector<std::string> _languagesName;

    FIELDS(LanguageWindow, buttonLanguages)
};

} // namespace ostrabay
