// The one revive a run offers when its defenders have fallen: a countdown in real time within which the player pays
// gems or watches a video to fight on, or gives up. The battle is paused meanwhile; the countdown is not, except while
// a video plays.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Task.h"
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
    // Closed without an answer (the back key): the revive is declined.
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    // Whether the battle still waits for this window's answer.
    static bool OfferIsOpen();
    // Closes the window with its answer given; false once it was.
    bool Answer();
    // Gives up: the battle is lost.
    void Decline();
    static Task<> DeclineOnceClosed();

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
    bool _answered = false;

    FIELDS(ReviveWindow, textTime, textCurrentWave, buttonAds, buttonIgnore, textGemRevive, buttonReviveGem,
           amountCurrency)
};

} // namespace ostrabay
