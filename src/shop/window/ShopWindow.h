// The shop window: chapter packs, the daily shop, the limited offers, gems and coins, and the VIP shop, one page a
// tab. The cells only show their controller and forward taps to it; a cell finds its controller again at each use,
// since a cloud load replaces every controller.
#pragma once

#include "data/ids/AdsType.h"
#include "data/ids/IAPPackageID.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"

#include <any>
#include <array>
#include <functional>
#include <vector>

namespace ostrabay {

class BundleShopController;
class Button;
class DailyShopController;
class Image;
class Label;
class SpecialPackController;
class UIBaseItem;
class UIButtonAds;
class UIListBaseItem;
class UITimeRemain;

// One limited item of any shop built on `DailyShopController`: the daily, VIP and hero shops and the event shops.
class UIShopDailyShop : public Component {
public:
    using Find = std::function<DailyShopController*()>;

    // `find` gives the item afresh at each use; null hides nothing but disables the buttons.
    void SetData(Find find);
    // Draws from whatever `_find` returns at this call, so it depends on `SetData` having run
    // first.
    void Refresh();

protected:
    void OnCreate() override;

private:
    void OnClickBuy();
    void OnShowAdsComplete();

    // These `Ref` members and `isShowLimitDetail` are listed in `FIELDS` below; a renamed member
    // has to change in both places.
    Ref<Label> textName;
    Ref<Label> textProfit;
    Ref<Label> textLimit;
    Ref<UIBaseItem> reward;
    Ref<Button> buttonBuy;
    Ref<Label> textButtonBuy;
    Ref<Image> iconSpent;
    Ref<UIButtonAds> buttonAds;
    Ref<Node> goBlack;
    bool isShowLimitDetail = false;
    // Empty until `SetData`. Calling an empty `std::function` throws `std::bad_function_call`, so
    // test it on any path that can run before `SetData`. It holds a way to look the item up, not
    // the item, so no controller pointer outlives a cloud load here.
    Find _find;

    // `_find` is left out, as it is set at run time through `SetData`.
    FIELDS(UIShopDailyShop, textName, textProfit, textLimit, reward, buttonBuy, textButtonBuy, iconSpent, buttonAds,
           goBlack, isShowLimitDetail)
};

// One chapter pack cell. It keeps just the package id between calls and gets the pack itself
// through `Controller()`.
class UIShopChapterPack : public Component {
public:
    void SetData(IAPPackageID id);
    void Refresh();

protected:
    void OnCreate() override;

private:
    // Returns a plain pointer to use within the current call. Storing it in a member would leave
    // the cell with a stale controller after a cloud load.
    BundleShopController* Controller() const;

    Ref<Label> textTitle;
    Ref<Label> textProfit;
    Ref<Label> textLimit;
    Ref<UIListBaseItem> rewards;
    Ref<Button> buttonBuy;
    Ref<Label> textButtonBuy;
    IAPPackageID _id{};

    FIELDS(UIShopChapterPack, textTitle, textProfit, textLimit, rewards, buttonBuy, textButtonBuy)
};

// One limited offer, with both an ads button and a purchase button. Unlike the chapter pack cell
// it has its own purchase handler, and it overrides the enable and disable hooks.
class UIShopSpecialPack : public Component {
public:
    // The cell has no member for `adsType`, so the value has to be put to use during this call;
    // just the id is kept in `_id`.
    void SetData(IAPPackageID id, AdsType adsType);
    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SpecialPackController* Controller() const;
    void OnPurchaseDone(const std::any& param);

    Ref<Label> textTitle;
    Ref<Label> textProfit;
    Ref<Label> textLimit;
    Ref<UIListBaseItem> rewards;
    Ref<UIButtonAds> buttonAds;
    Ref<Button> buttonIAP;
    Ref<Label> textButtonIAP;
    Ref<Node> goBlack;
    IAPPackageID _id{};
    // Run-time state like `_id`, so it too stays out of `FIELDS`. It starts false for each new
    // cell.
    bool _bound = false;

    FIELDS(UIShopSpecialPack, textTitle, textProfit, textLimit, rewards, buttonAds, buttonIAP, textButtonIAP, goBlack)
};

class UIShopGemItem : public Component {
public:
    void SetData(int index);
    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The parameter is ignored: the cell redraws after any purchase it is told of, not just its
    // own.
    void OnPurchaseDone(const std::any&) { Refresh(); }

    Ref<Image> icon;
    Ref<Label> gemQuantityTxt;
    Ref<Label> textBonus;
    Ref<Button> buttonIAP;
    Ref<Label> textButtonIAP;
    // -1 means that `SetData` has not run yet, so check it before using it as an index.
    int _index = -1;

    FIELDS(UIShopGemItem, icon, gemQuantityTxt, textBonus, buttonIAP, textButtonIAP)
};

// Has no purchase handler of its own, unlike the gem cell, so it is redrawn through calls to
// `Refresh` from outside.
class UIShopCoinItem : public Component {
public:
    void SetData(int index);
    void Refresh();

protected:
    void OnCreate() override;

private:
    Ref<Image> icon;
    Ref<Label> textAmount;
    Ref<UIButtonAds> buttonAds;
    Ref<Button> buttonBuy;
    Ref<Label> textButtonBuy;
    Ref<Image> iconSpent;
    Ref<Label> textLimit;
    int _index = -1;

    FIELDS(UIShopCoinItem, icon, textAmount, buttonAds, buttonBuy, textButtonBuy, iconSpent, textLimit)
};

class UIChapterPackTab : public BaseTab {
public:
    void Refresh() override;

private:
    std::vector<Ref<UIShopChapterPack>> cells;
    Ref<Node> chapterPackCommingSoon;

    FIELDS(UIChapterPackTab, cells, chapterPackCommingSoon)
};

// Besides its cells, this page has a button that refreshes the shop, with its own price icon and
// limit text, and it overrides `Init` as well as `Refresh`.
class UIDailyShopTab : public BaseTab {
public:
    void Refresh() override;
    void Init() override;

private:
    std::vector<Ref<UIShopDailyShop>> cells; // One a slot.
    Ref<Button> buttonRefresh;
    Ref<Label> textRefresh;
    Ref<Image> iconRefresh;
    Ref<Label> textLimit;
    Ref<UITimeRemain> timeRemain;

    FIELDS(UIDailyShopTab, cells, buttonRefresh, textRefresh, iconRefresh, textLimit, timeRemain)
};

class UISpecialPack : public BaseTab {
public:
    void Refresh() override;

private:
    // The offers are split by period, and each list has its own countdown below. A cell placed in
    // the wrong list would appear beside the wrong time.
    std::vector<Ref<UIShopSpecialPack>> dailyCells;
    std::vector<Ref<UIShopSpecialPack>> weeklyCells;
    std::vector<Ref<UIShopSpecialPack>> monthlyCells;
    Ref<UITimeRemain> timeDaily;
    Ref<UITimeRemain> timeWeekly;
    Ref<UITimeRemain> timeMonthly;

    FIELDS(UISpecialPack, dailyCells, weeklyCells, monthlyCells, timeDaily, timeWeekly, timeMonthly)
};

class UIRawTab : public BaseTab {
public:
    void Refresh() override;

private:
    std::vector<Ref<UIShopGemItem>> gemItems;
    std::vector<Ref<UIShopCoinItem>> coinItems;

    FIELDS(UIRawTab, gemItems, coinItems)
};

// Reuses the daily shop's cell, so a change to `UIShopDailyShop` shows here too.
class UIVipShopTab : public BaseTab {
public:
    void Refresh() override;

private:
    std::vector<Ref<UIShopDailyShop>> cells;
    Ref<UITimeRemain> timeRemain;

    FIELDS(UIVipShopTab, cells, timeRemain)
};

class ShopWindow : public WindowTab {
public:
    // The pages' names in the shop's reports, by tab.
    static constexpr std::array<const char*, 5> TabNames = {"chapter_pack", "daily_shop", "limit_offer", "recharge",
                                                            "vip"};

    // Takes the same index as `TabNames`: 0 is "chapter_pack" and 4 is "vip". A new page needs a
    // name at its own position and a larger array size, since a missing entry would be a null
    // pointer.
    void SetTab(int index) override;

protected:
    // A boxed int selects that page.
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Redraws just the page that is open at that moment, whatever was bought.
    void OnPurchaseDone(const std::any&) { RefreshPage(tabIndex()); }

    FIELDS(ShopWindow)
};

} // namespace ostrabay
