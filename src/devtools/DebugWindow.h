// The testers' window, built only in a run with the debug right: the frame rate and the button that opens the cheat
// panel. The panel forwards each tap to `Cheats`, which checks the right where it acts.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/window/Window.h"

#include <vector>

namespace ostrabay {

// Declarations are enough here, as the classes below hold these types through `Ref`; the code that
// calls them includes their headers.
class Dropdown;
class Label;
class Node;
class TextField;
class UIBaseButton;

// The pages of cheat buttons. `Setup` has to run before the buttons do anything: it fills the
// dropdowns and ties each button to a private handler. Some handlers hide the panel before they
// act, the others leave it open.
class CheatPanel : public Component {
public:
    // Calls after the first return at once.
    void Setup();
    // Does nothing when the node is already in that state.
    void SetVisible(bool visible);
    // Shows that page of the panel and marks its tab.
    void ShowPage(int index);

private:
    void Bind(const Ref<UIBaseButton>& button, void (CheatPanel::*action)());
    // The handlers from here to `Close` take no arguments, because `Bind` accepts a single pointer
    // type; what they need they read from the fields at the tap.
    void Coin();
    void Gem();
    void Commander();
    void CommanderUnlockAll();
    void AddGear();
    void AddReward();
    void UnlockAll();
    void AddCampaign();
    void UnlockAllCampaign();
    void ClearTower();
    void AddLevelAccount();
    void AddTime();
    void NextDay();
    void EndDay();
    void SkipTutorial();
    void Ads();
    void CloudTimes();
    void CleanData();
    void CleanSaveCloud();
    void Win();
    void Lose();
    void KillCommander();
    void KillTroop();
    void SpawnBoat();
    void Close();

    // Granted per tap, so three taps at this value come to 300000.
    int coinAmount = 100000;
    int gemAmount = 10000;
    // These three lists are matched by position: button 2 opens page 2 and lights mark 2. A button
    // beyond the last page would hide every page.
    std::vector<Ref<UIBaseButton>> pageButtons;
    std::vector<Ref<Node>> pages;
    std::vector<Ref<Node>> pageMarks;
    Ref<UIBaseButton> buttonCoin;
    Ref<UIBaseButton> buttonGem;
    Ref<UIBaseButton> buttonAddLevelAccount;
    // Holds the names of `CommanderID` in enum order, by which the chosen index is turned back
    // into a value.
    Ref<Dropdown> _commanderDropDown;
    Ref<UIBaseButton> buttonCommander;
    Ref<UIBaseButton> buttonCommanderUnlockAll;
    Ref<Dropdown> gearIdDropDown;
    Ref<Dropdown> gearRarityDropDown;
    Ref<TextField> gearAmountInputField;
    Ref<UIBaseButton> buttonAddGear;
    Ref<Dropdown> rewardDropDown;
    // The three texts have different defaults: an empty amount is 1, an empty id or value 0.
    Ref<TextField> rewardAmountInputField;
    Ref<TextField> rewardIdInputField;
    Ref<TextField> rewardValueInputField;
    Ref<UIBaseButton> buttonAddReward;
    Ref<UIBaseButton> buttonUnlockAll;
    Ref<Dropdown> dropDownDifficulty;
    Ref<TextField> inputFieldCampaignChapter;
    // The last level won, counted from 0, not how many: 4 wins five levels.
    Ref<TextField> inputFieldCampaignStage;
    Ref<UIBaseButton> buttonAddCampaign;
    Ref<UIBaseButton> buttonUnlockAllCampaign;
    Ref<TextField> clearTowerInputField;
    Ref<UIBaseButton> buttonClearTower;
    Ref<TextField> addTimeInputField;
    Ref<UIBaseButton> buttonAddTime;
    Ref<UIBaseButton> buttonNextDay;
    Ref<UIBaseButton> buttonEndDay;
    Ref<UIBaseButton> buttonSkipTutorial;
    Ref<UIBaseButton> buttonAds;
    Ref<UIBaseButton> buttonCloudTimes;
    Ref<UIBaseButton> buttonCleanData;
    Ref<UIBaseButton> buttonCleanSaveCloud;
    Ref<UIBaseButton> buttonWin;
    Ref<UIBaseButton> buttonLose;
    Ref<UIBaseButton> buttonKillCommander;
    Ref<UIBaseButton> buttonKillTroop;
    Ref<Dropdown> _attackerIDDD;
    // Level and crew size are set to 1 by `Setup` and are not reset after a boat sails.
    Ref<TextField> _attackerLevelIF;
    Ref<TextField> _attackerQuantityIF;
    Ref<UIBaseButton> buttonSpawnBoat;
    Ref<UIBaseButton> buttonClosePanel;
    // The ids behind the gear dropdown's entries, in its order.
    std::vector<std::string> _gearIDs;
    // Set as `Setup` begins and never cleared, so the listeners are added once.
    bool _isSetUp = false;

    // `_gearIDs` and `_isSetUp` are not listed, since `Setup` fills them while the game runs.
    FIELDS(CheatPanel, coinAmount, gemAmount, pageButtons, pages, pageMarks, buttonCoin, buttonGem,
           buttonAddLevelAccount, _commanderDropDown, buttonCommander, buttonCommanderUnlockAll, gearIdDropDown,
           gearRarityDropDown, gearAmountInputField, buttonAddGear, rewardDropDown, rewardAmountInputField,
           rewardIdInputField, rewardValueInputField, buttonAddReward, buttonUnlockAll, dropDownDifficulty,
           inputFieldCampaignChapter, inputFieldCampaignStage, buttonAddCampaign, buttonUnlockAllCampaign,
           clearTowerInputField, buttonClearTower, addTimeInputField, buttonAddTime, buttonNextDay, buttonEndDay,
           buttonSkipTutorial, buttonAds, buttonCloudTimes, buttonCleanData, buttonCleanSaveCloud, buttonWin,
           buttonLose, buttonKillCommander, buttonKillTroop, _attackerIDDD, _attackerLevelIF, _attackerQuantityIF,
           buttonSpawnBoat, buttonClosePanel)
};

// The panel's team editor: one team of the formation chosen, what it holds, and its commander's level set.
class CheatTeamUI : public Component {
public:
    // Rewrites the text from the progress; an index without a team leaves it empty.
    void Refresh();
    // Sets the typed level, rather than adding one to the present level.
    void LevelUpBtnPressed();
    void ResetAllLevelBtnPressed();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // Its value is the team's place in the formation, which is not the team's ID; the ID is only
    // part of the entry's text.
    Ref<Dropdown> _teamDD;
    Ref<TextField> _levelIF;
    Ref<Label> _infoTxt;
    Ref<UIBaseButton> _levelUpBtn;
    Ref<UIBaseButton> _resetAllBtn;

    FIELDS(CheatTeamUI, _teamDD, _levelIF, _infoTxt, _levelUpBtn, _resetAllBtn)
};

// `OnSetup` prepares the panel and leaves it hidden; `OnUpdate` then keeps the frame rate going
// whether or not the panel is open.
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
    // Measured on `Time::time()`: at 0.25 the text changes about four times a second.
    float calculateFPSPeriod = 0.25f;
    // Updates since the last refresh, which sets it back to 0.
    int _frames = 0;
    // Real time at which the present period began; 0 means that none has, and no rate is shown
    // then.
    double _periodStart = 0;

    FIELDS(DebugWindow, _cheatBtn, _cheatPanel, fpsTxt)
};

} // namespace ostrabay
