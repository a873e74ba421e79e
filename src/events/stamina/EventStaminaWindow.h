// The stamina event's screen, four tabs over the event's controller: the pass that spent energy fills, the login
// calendar of the season's days (where it opens), the ring of prizes with its reward track, and the VIP track. The
// views only show; every tap goes to `EventStaminaController`.
#pragma once

#include "data/ids/ProcessType.h"
#include "engine/core/Task.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"

#include <any>
#include <vector>

namespace ostrabay {

class Button;
class EventStaminaController;
class Image;
class Label;
class ScrollView;
class UIBaseButton;
class UIBaseItem;
class UIButtonAds;
class UIEventVipShopItem;
class UIGachaWheel;
class UIListBaseItem;
class UITimeRemain;

// The running stamina event; null while there is no hub.
EventStaminaController* FindEventStamina();

// One step of a milestone track: its reward, claimed by a tap while it can be, and the points it asks.
class UIEventTrackStep : public Component {
public:
    void SetData(ProcessType track, int id);
    void Refresh();

private:
    void OnClaim();

    Ref<UIBaseItem> reward;
    Ref<Label> textPoint;
    ProcessType _track{};
    int _id = 0;

    FIELDS(UIEventTrackStep, reward, textPoint)
};

// One level of the stamina pass: its number and fill, the free and premium rewards and their claims.
class UIEventStaminaPassItem : public Component {
public:
    void SetData(int level);
    void Refresh();

protected:
    void OnCreate() override;

private:
    void OnClaim();

    Ref<Label> textLevel;
    Ref<Image> process;
    Ref<UIBaseItem> rewardFree;
    Ref<UIBaseItem> rewardPremium;
    Ref<Node> goLockPremium;
    Ref<Button> buttonClaimFree;
    Ref<Button> buttonClaimPremium;
    Ref<Node> goLock;
    Ref<Node> goCurrent;
    // The start of the pass, on its first level only.
    OptionalRef<Node> goTop;
    int _level = 0;

    FIELDS(UIEventStaminaPassItem, textLevel, process, rewardFree, rewardPremium, goLockPremium, buttonClaimFree,
           buttonClaimPremium, goLock, goCurrent, goTop)
};

// The pass: its level and fill, claim all, the premium's price, and the eleven levels, scrolled to the pass's level
// each time the tab is shown.
class UIEventStaminaPassTab : public BaseTab {
public:
    void Refresh() override;
    void Init() override;

protected:
    void OnEnable() override;

private:
    static constexpr int LayoutFrames = 5;

    // Once the list is laid out.
    Routine ScrollToLevel();

    Ref<Label> textLevel;
    Ref<Label> textProcess;
    Ref<Image> process;
    Ref<UIBaseButton> buttonClaimAll;
    Ref<UIBaseButton> buttonBuy;
    Ref<Label> textPrice;
    std::vector<Ref<UIEventStaminaPassItem>> items;
    OptionalRef<ScrollView> scrollView;
    bool _scrollPending = false;
    Routine _scroll;

    FIELDS(UIEventStaminaPassTab, textLevel, textProcess, process, buttonClaimAll, buttonBuy, textPrice, items,
           scrollView)
};

// One day of the login calendar: today's free claim, a missed day for gems, a taken day once more for a video.
class UIEventStaminaDailyLoginItem : public Component {
public:
    void SetData(int day);
    void Refresh();

protected:
    void OnCreate() override;

private:
    Ref<Label> textTitle;
    Ref<UIListBaseItem> rewards;
    Ref<UIBaseButton> buttonClaim;
    Ref<UIBaseButton> buttonGem;
    Ref<Label> textGem;
    Ref<UIBaseButton> buttonAds;
    Ref<Node> goClaimed;
    Ref<Node> goHighlight;
    int _day = 0;

    FIELDS(UIEventStaminaDailyLoginItem, textTitle, rewards, buttonClaim, buttonGem, textGem, buttonAds, goClaimed,
           goHighlight)
};

class UIEventStaminaDailyLoginTab : public BaseTab {
public:
    void Refresh() override;

private:
    std::vector<Ref<UIEventStaminaDailyLoginItem>> items;

    FIELDS(UIEventStaminaDailyLoginTab, items)
};

// The ring of prizes: one spin free, for a ticket or for gems, ten for tickets or gems; the skip; the track its spins
// fill. Leaving the tab while the light walks books the spin at once.
class UIEventStaminaGachaWheelTab : public BaseTab {
public:
    void Refresh() override;
    void Init() override;

protected:
    void OnDisable() override;

private:
    void OnSpin();
    void OnSpinTen(bool gems);
    // Walks the light onto the run's spin `index`, then the next, and books the run after the last.
    void PlayRunFrom(int index);
    void OnSkip();
    void Complete();

    Ref<UIGachaWheel> wheel;
    std::vector<Ref<UIBaseItem>> cellIcons;
    Ref<UIBaseButton> buttonFree;
    Ref<UIBaseButton> buttonTicket;
    Ref<UIBaseButton> buttonGem;
    Ref<UIBaseButton> buttonTicketX10;
    Ref<UIBaseButton> buttonGemX10;
    Ref<UIBaseButton> buttonSkip;
    Ref<Label> textGemPrice;
    Ref<Label> textGemPriceX10;
    Ref<Label> textPoint;
    // The track's steps but the last, which stands apart with its own claim.
    std::vector<Ref<UIEventTrackStep>> steps;
    OptionalRef<UIEventTrackStep> lastStep;
    OptionalRef<UIBaseButton> buttonClaimLast;

    FIELDS(UIEventStaminaGachaWheelTab, wheel, cellIcons, buttonFree, buttonTicket, buttonGem, buttonTicketX10,
           buttonGemX10, buttonSkip, textGemPrice, textGemPriceX10, textPoint, steps, lastStep, buttonClaimLast)
};

class EventStaminaVipShopTab : public BaseTab {
public:
    void Refresh() override;

private:
    Ref<Label> textPoint;
    std::vector<Ref<UIEventVipShopItem>> items;

    FIELDS(EventStaminaVipShopTab, textPoint, items)
};

class EventStaminaWindow : public WindowTab {
public:
    static constexpr int FirstTab = 1;

    void SetTab(int index) override;
    void Refresh() override;

protected:
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefreshEvent(const std::any&) { Refresh(); }

    Ref<Node> topBar;
    Ref<UITimeRemain> timeRemain;

    FIELDS(EventStaminaWindow, topBar, timeRemain)
};

} // namespace ostrabay
