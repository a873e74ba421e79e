// The main menu's buttons of the shop's offers: each shows while its offer can be had and opens its window.
#pragma once

#include "home/menu/ButtonMainMenu.h"

#include <any>

namespace ostrabay {

class Image;
class Label;
class UITimeRemain;

// While a starter pack is offered and not every day of it is collected; opens on the first pack with a day to claim.
class ButtonStarterPack : public ButtonMainMenu {
public:
    void Refresh() override;
    void OnClickButton() override;

    FIELDS(ButtonStarterPack)
};

// Once its feature is open.
class ButtonPrivilegePack : public ButtonMainMenu {
public:
    void Refresh() override;
    void OnClickButton() override;

    FIELDS(ButtonPrivilegePack)
};

// While a journey pack is on offer, with the time it has left.
class ButtonJourneyPack : public ButtonMainMenu {
public:
    void Refresh() override;
    void OnClickButton() override;

private:
    OptionalRef<UITimeRemain> timeRemain;

    FIELDS(ButtonJourneyPack, timeRemain)
};

// While a remove-ads sale is on offer.
class ButtonSaleRemoveAds : public ButtonMainMenu {
public:
    void Refresh() override;
    void OnClickButton() override;

private:
    OptionalRef<UITimeRemain> timeRemain;

    FIELDS(ButtonSaleRemoveAds, timeRemain)
};

// While the season's loop offer has time left.
class ButtonLoopOffer : public ButtonMainMenu {
public:
    void Refresh() override;
    void OnClickButton() override;

private:
    OptionalRef<UITimeRemain> timeRemain;

    FIELDS(ButtonLoopOffer, timeRemain)
};

// While the battle pass's season runs, with its level, the way to the next one and the season's time left.
class UIButtonBattlePass : public ButtonMainMenu {
public:
    void Refresh() override;
    void OnClickButton() override;

protected:
    // Pass points come with other rewards: every change of what is held redraws the level and the bar.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCurrencyChange(const std::any&) { Refresh(); }

    OptionalRef<Label> textLevel;
    OptionalRef<Image> process;
    OptionalRef<UITimeRemain> timeRemain;

    FIELDS(UIButtonBattlePass, textLevel, process, timeRemain)
};

} // namespace ostrabay
