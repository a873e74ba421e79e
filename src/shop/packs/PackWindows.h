// The windows of the paid packs: the starter packs, collected a day at a time; the privilege window's four benefits;
// the journey pack and remove-ads sale on offer for a while; and the loop offer's step of the season. Each shows its
// controller and forwards its taps to it; the controllers are found afresh at each use, since a cloud load replaces
// them.
#pragma once

#include "data/ids/IAPPackageID.h"
#include "data/items/BaseItem.h"
#include "engine/draw/Sprite.h"
#include "ui/window/Window.h"

#include <any>
#include <array>
#include <optional>
#include <vector>

namespace ostrabay {

class BundleShopController;
class Button;
class Image;
class Label;
class UIBaseItem;
class UIListBaseItem;
class UITimeRemain;

// The windows of this file refresh on a purchase and on a new day while they are open.
class PackWindow : public Window {
public:
    virtual void Refresh() = 0;

protected:
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;
    // Closes the window once its showing is over: it has nothing to offer.
    Routine CloseAtOnce(WindowID window);

private:
    void OnChanged(const std::any&) { Refresh(); }

    FIELDS(PackWindow)
};

class StarterPackWindow : public PackWindow {
public:
    void Refresh() override;

protected:
    void OnCreate() override;

private:
    Ref<Label> textTitle;
    Ref<Label> textName;
    std::vector<Ref<Label>> textDays;
    std::vector<Ref<UIListBaseItem>> listBaseItems;
    std::vector<Ref<Node>> goDayClaimed;
    std::vector<Ref<Node>> goDaySelect;
    Ref<Image> background;
    Ref<Image> icon;
    std::vector<Sprite> spritesBackground; // By tab.
    std::vector<Sprite> spriteIcon;
    Ref<UIBaseItem> headline;
    std::vector<Ref<Button>> buttonTabs;
    std::vector<Ref<Node>> goTabOn;
    Ref<Button> buttonIAP;
    Ref<Label> textIAP;
    Ref<Button> buttonClaim;

    FIELDS(StarterPackWindow, textTitle, textName, textDays, listBaseItems, goDayClaimed, goDaySelect, background, icon,
           spritesBackground, spriteIcon, headline, buttonTabs, goTabOn, buttonIAP, textIAP, buttonClaim)
};

// Also refreshes on a currency change and on the badges' refresh, which follow a claim made from anywhere.
class PrivilegePackWindow : public PackWindow {
public:
    void Refresh() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickButtonClaimAll();
    void OnClaimed(const std::any&) { Refresh(); }

    // The login reward.
    Ref<UIBaseItem> loginReward;
    Ref<Button> loginClaim;
    // Remove ads, plain or on sale.
    Ref<Button> buttonRemoveAds;
    Ref<Label> textRemoveAdsPrice;
    Ref<Label> textRemoveAdsReward;
    Ref<Node> goIconSale;
    Ref<Label> textRemoveAdsProfit;
    Ref<UITimeRemain> timeRemoveAds;
    // The daily gem pack.
    Ref<Button> dailyGemIAP;
    Ref<Label> textDailyGemPrice;
    Ref<Button> dailyGemClaim;
    Ref<Label> textDailyGemReward;
    Ref<Label> textDailyGemDesc;
    Ref<UIBaseItem> dailyGemItem;
    // The monthly pack.
    Ref<UIListBaseItem> monthlyRewards;
    Ref<Button> monthlyIAP;
    Ref<Label> textMonthlyPrice;
    Ref<Button> monthlyClaim;
    Ref<Label> textMonthlyReward;
    Ref<UITimeRemain> timeMonthly;
    Ref<Button> buttonClaimAll;

    FIELDS(PrivilegePackWindow, loginReward, loginClaim, buttonRemoveAds, textRemoveAdsPrice, textRemoveAdsReward,
           goIconSale, textRemoveAdsProfit, timeRemoveAds, dailyGemIAP, textDailyGemPrice, dailyGemClaim,
           textDailyGemReward, textDailyGemDesc, dailyGemItem, monthlyRewards, monthlyIAP, textMonthlyPrice,
           monthlyClaim, textMonthlyReward, timeMonthly, buttonClaimAll)
};

// A bundle on offer for a while: its profit, title, rewards, price and the time left.
class UserJourneyPackWindow : public PackWindow {
public:
    void Refresh() override;

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    BundleShopController* Controller() const;

    Ref<Label> textTitle;
    Ref<Label> textDesc;
    Ref<UIListBaseItem> listBaseItem;
    Ref<Button> buttonIAP;
    Ref<Label> textIAP;
    Ref<UITimeRemain> timeRemain;
    std::optional<IAPPackageID> _id; // None when nothing was on offer at the showing.

    FIELDS(UserJourneyPackWindow, textTitle, textDesc, listBaseItem, buttonIAP, textIAP, timeRemain)
};

class SaleRemoveAdsWindow : public PackWindow {
public:
    void Refresh() override;

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    BundleShopController* Controller() const;

    Ref<Label> textProfit;
    Ref<Label> priceIAPOld;
    Ref<UITimeRemain> timeRemain;
    Ref<UIListBaseItem> listBaseItem;
    Ref<Button> buttonIAP;
    Ref<Label> textIAP;
    std::optional<IAPPackageID> _id; // None when nothing was on offer at the showing.

    FIELDS(SaleRemoveAdsWindow, textProfit, priceIAPOld, timeRemain, listBaseItem, buttonIAP, textIAP)
};

class LoopOfferWindow : public PackWindow {
public:
    void Refresh() override;

protected:
    void OnCreate() override;

private:
    Ref<UITimeRemain> timeRemain;
    Ref<Label> textProfit;
    Ref<UIListBaseItem> listBaseItem;
    Ref<Button> buttonIAP;
    Ref<Label> textIAP;
    Ref<Image> background;
    std::vector<Sprite> backgroundSprite; // The first bundle's, the second's.

    FIELDS(LoopOfferWindow, timeRemain, textProfit, listBaseItem, buttonIAP, textIAP, background, backgroundSprite)
};

} // namespace ostrabay
