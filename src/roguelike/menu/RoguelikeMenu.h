// The roguelike mode's home windows: its card on the modes page, the menu with its main, shop and rankings pages,
// and the attack-boost window. They show the mode's controller (`RoguelikeController`) and forward taps to it.
#pragma once

#include "engine/core/Task.h"
#include "home/menu/UIHomeMode.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"
#include "ui/window/Window.h"

#include <any>
#include <vector>

namespace ostrabay {

class Button;
class Image;
class Label;
class RoguelikeController;
class UIBaseButton;
class UIButtonAds;
class UILeaderBoard;
class UIListBaseItem;
class UIShopDailyShop;
class UITimeRemain;

// The hub's roguelike controller; null while there is no hub.
RoguelikeController* RoguelikeHome();

// The mode's card: the floor reached, or what opens it while it is locked.
class UIRougelike : public UIModeCard {
public:
    void Refresh() override;

protected:
    void OnCreate() override;

private:
    void OnClick();

    Ref<UIBaseButton> buttonClick;
    Ref<Node> goLock;
    Ref<Label> textLock;
    Ref<Label> textWave;

    FIELDS(UIRougelike, buttonClick, goLock, textLock, textWave)
};

class RougelikeMenuWindow : public WindowTab {
public:
    static constexpr int RankingTab = 2;

    // The rankings page opens only for a signed-in player online, with the rankings on and the account not banned.
    void SetTab(int index) override;

protected:
    void OnShow(const std::any& showParam) override;

private:
    // Each step may end it; the page changes only at the end.
    Task<> OpenRanking();

    FIELDS(RougelikeMenuWindow)
};

// The next floor: its number, what it pays, the streak and the attack boost.
class UIMainRoguelikeTab : public BaseTab {
public:
    void Refresh() override;
    void OnShow(const std::any& showParam) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefreshEvent(const std::any&) { Refresh(); }
    // Once a second of real time while a boost runs, so the count goes on while the game is slowed or paused.
    Routine CountDown();
    void ShowBoost();

    Ref<Label> textWave;
    Ref<Label> textHPBonus;
    Ref<UIBaseButton> buttonStart;
    Ref<UIBaseButton> buttonBoost;
    Ref<Node> textBoost;
    Ref<Label> timeBoost;
    Ref<UITimeRemain> timeRemainAds;
    Ref<Image> imageProcessAds;
    Ref<UIListBaseItem> rewards;
    Ref<Node> goRewards;
    Ref<Image> imageWinStreak;
    std::vector<Ref<Node>> highLightWinStreak;
    Routine _countDown;

    FIELDS(UIMainRoguelikeTab, textWave, textHPBonus, buttonStart, buttonBoost, textBoost, timeBoost, timeRemainAds,
           imageProcessAds, rewards, goRewards, imageWinStreak, highLightWinStreak)
};

// The roguelike shop: cell i sells the item of id i, until the week turns.
class UIShopRougelike : public BaseTab {
public:
    void Refresh() override;

private:
    Ref<UITimeRemain> timeRemain;
    std::vector<Ref<UIShopDailyShop>> items;

    FIELDS(UIShopRougelike, timeRemain, items)
};

// The roguelike board: players by the floor they reached.
class UIRougelikeLeaderboardTab : public BaseTab {
protected:
    void OnEnable() override;

private:
    Routine Show();

    Ref<UILeaderBoard> leaderboard;
    Routine _show;

    FIELDS(UIRougelikeLeaderboardTab, leaderboard)
};

// The attack boost: bought for good, or twenty minutes a video, which stack.
class RoguelikeBoostWindow : public Window {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    void OnClickIAP();
    void ShowAdsComplete();
    void ShowState();
    // Once a second of real time while the fury runs.
    Routine CountDown();

    Ref<UIBaseButton> buttonIAP;
    Ref<Label> textIAP;
    Ref<UIButtonAds> buttonAds;
    Ref<Label> textLimit;
    Ref<Label> textState;
    bool _shown = false;
    Routine _countDown;

    FIELDS(RoguelikeBoostWindow, buttonIAP, textIAP, buttonAds, textLimit, textState)
};

} // namespace ostrabay
