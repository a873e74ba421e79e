// The testers' window, always open above the game: the frame rate and the button that opens the cheat panel. Its
// objects show only in a debug run (DebugToggles.h); the panel forwards each tap to `Cheats`, which checks the right.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/window/Window.h"

namespace ostrabay {

class Dropdown;
class Label;
class TextField;
class UIBaseButton;

class CheatPanel : public Component {
public:
    void Setup();
    void SetVisible(bool visible);

private:
    void Bind(const Ref<UIBaseButton>& button, void (CheatPanel::*action)());
    void Coin();
    void Gem();
    void AddCampaign();
    void UnlockAllCampaign();
    void AddLevelAccount();
    void AddTime();
    void NextDay();
    void EndDay();
    void SkipTutorial();
    void Ads();
    void CloudTimes();
    void Win();
    void Lose();
    void Close();

    Ref<UIBaseButton> buttonCoin;
    Ref<UIBaseButton> buttonGem;
    Ref<Dropdown> dropDownDifficulty;
    Ref<TextField> inputFieldCampaignChapter;
    Ref<TextField> inputFieldCampaignStage;
    Ref<UIBaseButton> buttonAddCampaign;
    Ref<UIBaseButton> buttonUnlockAllCampaign;
    Ref<UIBaseButton> buttonAddLevelAccount;
    Ref<TextField> addTimeInputField;
    Ref<UIBaseButton> buttonAddTime;
    Ref<UIBaseButton> buttonNextDay;
    Ref<UIBaseButton> buttonEndDay;
    Ref<UIBaseButton> buttonSkipTutorial;
    Ref<UIBaseButton> buttonAds;
    Ref<UIBaseButton> buttonCloudTimes;
    Ref<UIBaseButton> buttonWin;
    Ref<UIBaseButton> buttonLose;
    Ref<UIBaseButton> buttonClosePanel;
    bool _isSetUp = false;

    FIELDS(CheatPanel, buttonCoin, buttonGem, dropDownDifficulty, inputFieldCampaignChapter, inputFieldCampaignStage,
           buttonAddCampaign, buttonUnlockAllCampaign, buttonAddLevelAccount, addTimeInputField, buttonAddTime,
           buttonNextDay, buttonEndDay, buttonSkipTutorial, buttonAds, buttonCloudTimes, buttonWin, buttonLose,
           buttonClosePanel)
};

class DebugWindow : public Window {
protected:
    void OnSetup() override;
    void OnUpdate() override;

private:
    void CheatBtnPressed();

    Ref<UIBaseButton> _cheatBtn;
    Ref<CheatPanel> _cheatPanel;
    Ref<Label> fpsTxt;
    // Frames counted against real time over each period.
    float nextTimeRecalculateFPS = -3.4e38f;
    float calculateFPSPeriod = 0.25f;
    int _frames = 0;
    double _periodStart = 0;

    FIELDS(DebugWindow, _cheatBtn, _cheatPanel, fpsTxt)
};

} // namespace ostrabay
