// The energy purchase: a few points for a rewarded video or more for gems, each with what is left of today's limit.
// It reads its controller from the current hub each time it is set up, as the hub is replaced on a reload.
#pragma once

#include "ui/window/Window.h"

namespace ostrabay {

class BuyEnergyController;
class Label;
class UIBaseButton;

class BuyEnergyWindow : public Window {
public:
    void Refresh();
    void OnClickButtonBuyAds();
    void OnClickButtonBuyGem();

protected:
    void OnCreate() override;
    void OnSetup() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    Ref<Label> textAmountAds;
    Ref<Label> textAmountGem;
    Ref<Label> textLimitAds;
    Ref<Label> textLimitGem;
    Ref<UIBaseButton> buttonBuyAds;
    Ref<Label> textBuyGem;
    Ref<UIBaseButton> buttonBuyGem;
    Ref<BuyEnergyController> _controller;

    FIELDS(BuyEnergyWindow, textAmountAds, textAmountGem, textLimitAds, textLimitGem, buttonBuyAds, textBuyGem,
           buttonBuyGem)
};

} // namespace ostrabay
