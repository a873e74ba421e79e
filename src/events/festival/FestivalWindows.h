// The festivals' screens: the event window with its bundle shop, wheel, exchange shop and quests as tabs, the VIP shop
// and the two boosts. Halloween's and Christmas's are the same classes, told apart by the festival they show; each only
// shows what its `FestivalController` answers and forwards the taps to it.
#pragma once

#include "data/ids/EventConfigType.h"
#include "data/ids/ProcessType.h"
#include "engine/core/Task.h"
#include "foundation/events/EventID.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"
#include "ui/window/Window.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

class FestivalController;
class Image;
class Label;
class UIBaseButton;
class UIBaseItem;
class UIButtonAds;
class UIEventHeroBundleItem;
class UIListBaseItem;
class UILuckyWheel;
class UIShopDailyShop;
class UITimeRemain;

// The festival of that kind, or null.
FestivalController* FindFestival(EventConfigType kind);

// One slot's label on the wheel: the points it pays, and its free and jackpot marks.
class UILuckyWheelItem : public Component {
public:
    void SetData(const std::string& reward, bool isFree, bool isVip);

private:
    Ref<Label> textReward;
    Ref<Node> goFree;
    Ref<Node> goVip;

    FIELDS(UILuckyWheelItem, textReward, goFree, goVip)
};

// One step of a festival's reward track: its first reward, claimed, claimable or still ahead, and the stretch of the
// track that leads to it.
class UIHalloweenRewardItem : public Component {
public:
    using Claim = std::function<void(int step)>;
    // `towardNext` fills the stretch past this step toward the next one, for the row before the last step.
    void SetData(ProcessType process, int step, const Claim& claim, bool towardNext = false);

private:
    Ref<UIBaseItem> reward;
    Ref<Label> textPoint;
    OptionalRef<Image> segment;
    OptionalRef<Image> segmentNext;
    Ref<Node> goSelect;

    FIELDS(UIHalloweenRewardItem, reward, textPoint, segment, segmentNext, goSelect)
};

// The track's steps but the last, one row each; surplus rows are hidden.
class UIHalloweenRewardCellRow : public Component {
public:
    void SetData(const UIHalloweenRewardItem::Claim& claim);

private:
    std::vector<Ref<UIHalloweenRewardItem>> items;
    ProcessType processType = ProcessType::EventHalloweenGacha;

    FIELDS(UIHalloweenRewardCellRow, items, processType)
};

// The wheel: its slots, the multiplier and the spins, the track its spins fill, and the boosts of the event's pay.
class UIHalloweenLuckyWheelTab : public BaseTab {
public:
    void Init() override;
    void Refresh() override;

    void DoSpin();
    void DoSpinFree();
    void OnSkipAnimation();
    void OnChangeMultiplier();
    void OnClickReward(int step);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FestivalController* Festival() const { return FindFestival(eventConfigType); }
    void StartSpin(bool free);
    void SpinComplete();
    // A spin still turning when the screen was left is booked a moment later, as if skipped.
    Task<> SettleLeftSpin();
    void RefreshBoosts(const FestivalController& festival);
    void OnRefreshEvent(const std::any&) { Refresh(); }

    EventConfigType eventConfigType = EventConfigType::Halloween;
    Ref<UILuckyWheel> wheel;
    std::vector<Ref<UILuckyWheelItem>> slots;
    Ref<UIBaseButton> buttonSpin;
    Ref<Label> textSpin;
    Ref<UIBaseButton> buttonFreeSpin;
    Ref<UIBaseButton> buttonMultiplier;
    Ref<Label> textMultiplier;
    Ref<UIBaseButton> buttonSkip;
    Ref<Label> textGacha;
    Ref<Label> textOwned;
    Ref<UIHalloweenRewardItem> lastReward;
    Ref<UIHalloweenRewardCellRow> rewardRow;
    Ref<UIBaseButton> buttonBoostAds;
    Ref<Node> goBoostAdsLabel;
    Ref<UITimeRemain> boostTime;
    Ref<UIBaseButton> buttonBoostIAP;
    Ref<Image> boostFill;
    OptionalRef<Node> effectTarget;
    Task<> _settleLeft;
    EventID _refreshEvent = EventID::RefreshHalloween;

    FIELDS(UIHalloweenLuckyWheelTab, eventConfigType, wheel, slots, buttonSpin, textSpin, buttonFreeSpin,
           buttonMultiplier, textMultiplier, buttonSkip, textGacha, textOwned, lastReward, rewardRow, buttonBoostAds,
           goBoostAdsLabel, boostTime, buttonBoostIAP, boostFill, effectTarget)
};

class UIChristmasLuckyWheelTab : public UIHalloweenLuckyWheelTab {
    FIELDS(UIChristmasLuckyWheelTab)
};

// The bundle shop: one view a bundle, in the table's order, and the way to the VIP shop.
class UIHalloweenShopTab : public BaseTab {
public:
    void Init() override;
    void Refresh() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefreshEvent(const std::any&) { Refresh(); }

    EventConfigType eventConfigType = EventConfigType::Halloween;
    std::vector<Ref<UIEventHeroBundleItem>> items;
    Ref<UIBaseButton> buttonVipShop;

    FIELDS(UIHalloweenShopTab, eventConfigType, items, buttonVipShop)
};

// The exchange shop: the event's items for its second currency, renewed by the week.
class UIHalloweenExchangeShopTab : public BaseTab {
public:
    void Init() override;
    void Refresh() override;

private:
    EventConfigType eventConfigType = EventConfigType::Halloween;
    Ref<UITimeRemain> timeRemain;
    std::vector<Ref<UIShopDailyShop>> cells;

    FIELDS(UIHalloweenExchangeShopTab, eventConfigType, timeRemain, cells)
};

// The event window: it opens on the wheel, and its currency bar shows over the two shops alone.
class HalloweenWindow : public WindowTab {
public:
    static constexpr int ShopTab = 0;
    static constexpr int WheelTab = 1;
    static constexpr int ExchangeTab = 2;

    void Refresh() override;

protected:
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefreshEvent(const std::any&) { Refresh(); }

    EventConfigType eventConfigType = EventConfigType::Halloween;
    Ref<Node> goTop;
    OptionalRef<UITimeRemain> timeRemain;

    FIELDS(HalloweenWindow, eventConfigType, goTop, timeRemain)
};

class ChristmasWindow : public HalloweenWindow {
    FIELDS(ChristmasWindow)
};

// One step of the daily VIP track: what it asks, how far the points are, its rewards and its claim.
class UIEventVipShopItem : public Component {
public:
    using Claim = std::function<void(int step)>;
    void SetData(ProcessType process, int step, Claim claim);
    void Refresh();

protected:
    void OnCreate() override;

private:
    Ref<Label> textTitle;
    Ref<Label> textProgress;
    Ref<Image> fill;
    Ref<UIListBaseItem> rewards;
    Ref<Node> goClaimed;
    Ref<UIBaseButton> buttonClaim;
    ProcessType _process = ProcessType::EventHalloweenVipCoin;
    int _step = 0;
    Claim _claim;

    FIELDS(UIEventVipShopItem, textTitle, textProgress, fill, rewards, goClaimed, buttonClaim)
};

class HalloweenVipShopWindow : public Window {
protected:
    void OnShow(const std::any& showParam) override;

private:
    EventConfigType eventConfigType = EventConfigType::Halloween;
    std::vector<Ref<UIEventVipShopItem>> items;

    FIELDS(HalloweenVipShopWindow, eventConfigType, items)
};

class ChristmasVipShopWindow : public HalloweenVipShopWindow {
    FIELDS(ChristmasVipShopWindow)
};

// Half an hour more of the boosted pay for each video, a few times a day.
class HalloweenBoostAdsWindow : public Window {
protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    void OnShowAdsComplete();

    EventConfigType eventConfigType = EventConfigType::Halloween;
    Ref<UIButtonAds> buttonAds;
    Ref<Label> textRemaining;

    FIELDS(HalloweenBoostAdsWindow, eventConfigType, buttonAds, textRemaining)
};

class ChristmasBoostAdsWindow : public HalloweenBoostAdsWindow {
    FIELDS(ChristmasBoostAdsWindow)
};

// The season's purchase boost: triple pay until the season ends, and the package's rewards.
class HalloweenBoostIAPWindow : public Window {
protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnPurchaseDone(const std::any&) { Refresh(); }

    EventConfigType eventConfigType = EventConfigType::Halloween;
    Ref<UIListBaseItem> rewards;
    Ref<UIBaseButton> buttonBuy;
    Ref<Label> textPrice;
    Ref<Node> goOwned;

    FIELDS(HalloweenBoostIAPWindow, eventConfigType, rewards, buttonBuy, textPrice, goOwned)
};

class ChristmasBoostIAPWindow : public HalloweenBoostIAPWindow {
    FIELDS(ChristmasBoostIAPWindow)
};

} // namespace ostrabay
