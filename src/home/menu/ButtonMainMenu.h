// The main menu's feature buttons. Each decides at every redraw whether it shows and what a tap opens; the base fits
// the caption onto at most two lines, growing a button that may grow when the caption breaks.
#pragma once

#include "data/ids/WindowID.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <any>
#include <string>

namespace ostrabay {

class Image;
class RectTransform;
class UITimeRemain;
class UIBaseButton;

class ButtonMainMenu : public Component {
public:
    static constexpr int CaptionMaxLength = 11;
    static constexpr float GrowOnBreak = 20;

    virtual void Refresh();
    virtual void OnClickButton() {}
    virtual bool CanIncreaseHeight() const { return false; }

protected:
    virtual void Init();
    void OnEnable() override;
    void OnDisable() override;
    // Opens the window with the click sound and, with a name, the main menu's button_click of that name.
    static void Open(WindowID window, const char* analyticsName = nullptr);

    UIBaseButton& button() const;
    bool isInit() const { return IsInit; }

private:
    Routine DelayRefresh();

    Ref<UIBaseButton> buttonClick;
    bool canBreakText = true;
    std::string _strLineBreak;
    // The caption's term, kept from before the broken text took its place, so that a new language breaks it again.
    std::string _captionTerm;
    float _heightDefault = 0;
    bool _hasBreak = false;
    bool IsInit = false;
    Routine _languageRefresh;

    FIELDS(ButtonMainMenu, buttonClick, canBreakText)
};

// Shown with its active look while the daily login is open; opens the login week and its quests.
class ButtonDailyLogin : public ButtonMainMenu {
public:
    void Refresh() override;
    void OnClickButton() override;

    FIELDS(ButtonDailyLogin)
};

// Shown while the idle chest is open to the player; opens it.
class ButtonIdleReward : public ButtonMainMenu {
public:
    void Refresh() override;
    void OnClickButton() override;

    FIELDS(ButtonIdleReward)
};

// Shown while the chain of timed gifts has something left; its ring fills as the next gift nears.
class ButtonActiveReward : public ButtonMainMenu {
public:
    static constexpr int FramesPerFill = 5;

    void Refresh() override;
    void OnClickButton() override;
    bool CanIncreaseHeight() const override { return true; }
    void UpdateProcess();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnCurrencyChange(const std::any&) { Refresh(); }

    OptionalRef<UITimeRemain> timeRemain;
    Ref<Image> imageProcess;
    Ref<Node> goCanClaim;

    FIELDS(ButtonActiveReward, timeRemain, imageProcess, goCanClaim)
};

// Always shown; opens the chapters' star chests.
class ButtonMapChest : public ButtonMainMenu {
public:
    void OnClickButton() override { Open(WindowID::MapChest, "map_chest"); }

    FIELDS(ButtonMapChest)
};

} // namespace ostrabay
