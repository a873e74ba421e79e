// The interface's sounds: each an audio key, and empty for silence.
#pragma once

#include "engine/core/Fields.h"

#include <string>

namespace ostrabay {

// Keys for the interface's sounds, all empty until they are set. The members with a leading
// underscore have an accessor; the others are read directly, so renaming one of those changes its
// callers too.
struct UISoundConfig {
    std::string _victoryShow;
    std::string _defeatShow;
    std::string _commonBtn; // The default click of buttons, items and lists.
    std::string _restartBtn;
    std::string _continueBtn;
    std::string _tutorialShow;
    std::string _rewardCurrencyBtn;
    // From here on the members have no accessor.
    std::string mergeComplete;
    std::string mergeAddItem; // A gear is put into the merge.
    std::string gachaGear;
    std::string gachaNewHero;
    std::string gachaItemAppear;
    std::string gachaItemResult;
    std::string equipGear;
    std::string removeGear;
    std::string upgradeHero;
    std::string upgradeGearSlot;
    std::string showRewardsPopup;
    std::string switchHero;
    std::string switchChapter;
    std::string popupCommon;
    std::string changeHeroCard;
    std::string switchTab;
    std::string buySuccess;
    std::string openInventory;
    std::string confirm;
    std::string start;

    // The accessors return references into this object, so a caller that may outlive the config
    // has to copy the string.
    const std::string& VictoryShow() const { return _victoryShow; }
    const std::string& DefeatShow() const { return _defeatShow; }
    const std::string& CommonBtn() const { return _commonBtn; }
    const std::string& RestartBtn() const { return _restartBtn; }
    const std::string& ContinueBtn() const { return _continueBtn; }
    const std::string& TutorialShow() const { return _tutorialShow; }
    const std::string& RewardCurrencyBtn() const { return _rewardCurrencyBtn; }

    // Repeats every member declared above. A new sound needs a place in this list as well as a
    // declaration, or it stays outside what FIELDS covers.
    FIELDS(UISoundConfig, _victoryShow, _defeatShow, _commonBtn, _restartBtn, _continueBtn, _tutorialShow,
           _rewardCurrencyBtn, mergeComplete, mergeAddItem, gachaGear, gachaNewHero, gachaItemAppear, gachaItemResult,
           equipGear, removeGear, upgradeHero, upgradeGearSlot, showRewardsPopup, switchHero, switchChapter,
           popupCommon, changeHeroCard, switchTab, buySuccess, openInventory, confirm, start)
};

} // namespace ostrabay
