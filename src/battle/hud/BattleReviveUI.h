// The revive strip over the commander cards: it pauses the battle, shows the fallen commander, and brings its whole
// team back for one revive item or one rewarded ad.
#pragma once

#include "engine/scene/Component.h"

#include <any>

namespace ostrabay {

class AdsController;
class BattleWindow;
class Button;
class DefenseTeam;
class Image;
class Label;

class BattleReviveUI : public Component {
public:
    // Hidden; once for each battle.
    void OnShow(BattleWindow& battleWindow);
    void ShowRevive(DefenseTeam& team);
    void Hide();
    void Refresh();

    void OnCancelBtnPressed() { Hide(); }
    void OnClickButtonRevive();
    void OnClickButtonAds();
    void ShowAdsComplete();
    // The revive itself, whatever paid for it.
    void OnReviveTestBtnPressed();

    bool IsOpen() const;
    DefenseTeam* team() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleOnBuyIAPDone(const std::any&) { Refresh(); }
    static AdsController* Ads();

    Ref<Button> buttonCancel;
    Ref<Button> buttonRevive;
    Ref<Button> buttonAds;
    Ref<Label> textLimitAds;
    Ref<Label> textRevive;
    Ref<Image> _commanderIcon;
    Ref<Image> _commanderFrame;
    Ref<Label> _commanderName;

    Ref<BattleWindow> _battleWindow;
    Ref<DefenseTeam> _defenseTeam;
    bool _pauseByMe = false;

    FIELDS(BattleReviveUI, buttonCancel, buttonRevive, buttonAds, textLimitAds, textRevive, _commanderIcon,
           _commanderFrame, _commanderName)
};

} // namespace ostrabay
