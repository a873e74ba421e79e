// The one revive a run offers when its defenders have fallen: a countdown in real time within which the player pays
// gems or watches a video to fight on, or gives up. The battle is paused meanwhile; the countdown is not, except while
// a video plays.
#pragma once

#include "data/items/BaseItem.h"
#include "ui/window/Window.h"

namespace ostrabay {

class Button;
class Label;
class UIAmountCurrency;

class ReviveWindow : public Window {
public:
    void OnClickButtonReviveGem();
    void OnClickButtonAds();
    // The video was watched: revives, unless the offer is over by now.
    void OnShowAdsComplete();
    void DoRevive();
    void OnClickButtonbuttonIgnore();

    float TimeLeft() const { return _time; }
    bool IsAdPlaying() const { return _adPlaying; }

protected:
    void OnCreate() override;
    void OnSetup() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    // Whether the battle still waits for this window's answer.
    static bool OfferIsOpen();

    Ref<Label> textTime;
    Ref<Label> textCurrentWave;
    Ref<Button> buttonAds;
    Ref<Button> buttonIgnore;
    Ref<Label> textGemRevive;
    Ref<Button> buttonReviveGem;
    Ref<UIAmountCurrency> amountCurrency;

    BaseItem _itemRevive;
    float _time = 0; // Seconds of real time left.
    bool _pauseByMe = false;
    bool _adPlaying = false;

    FIELDS(ReviveWindow, textTime, textCurrentWave, buttonAds, buttonIgnore, textGemRevive, buttonReviveGem,
           amountCurrency)
};

} // namespace ostrabay
