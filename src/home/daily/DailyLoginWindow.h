// The daily login week and the quest pages: one reward a day over a cycle of seven, claimed by hand or on closing the
// login page, with a second helping for a video on every day reached so far.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Task.h"
#include "ui/window/Window.h"

#include <functional>
#include <vector>

namespace ostrabay {

class Button;
class Label;
class UIListBaseItem;
class UIListBaseQuest;

class UIDailyLoginItem : public Component {
public:
    using OnDay = std::function<void(int dayIndex)>;

    void SetData(int index, const std::vector<BaseItem>& rewards, bool canClaim, bool isClaimed, bool canClaimAds,
                 OnDay onClick, OnDay onClickAds);

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Label>> textTitle;
    Ref<UIListBaseItem> itemRewards;
    Ref<Node> claimed;
    Ref<Node> goCanClaim;
    Ref<Button> buttonClick;
    Ref<Button> buttonAds;
    OnDay _onClick;
    OnDay _onClickAds;
    int _index = 0;

    FIELDS(UIDailyLoginItem, textTitle, itemRewards, claimed, goCanClaim, buttonClick, buttonAds)
};

class UIDailyLogin : public Component {
public:
    void Refresh();
    // Today's reward, once; any other day is ignored.
    void OnClick(int index);
    // A video for the second helping of a day reached so far, once per day and cycle.
    void OnClickAds(int index);

private:
    std::vector<Ref<UIDailyLoginItem>> dailyLogins; // Item i shows day index i.

    FIELDS(UIDailyLogin, dailyLogins)
};

class DailyLoginWindow : public Window {
public:
    static constexpr double ClaimOnCloseDelay = 0.1; // Seconds of game time.

    void OnClickTab(int index);
    void Refresh();
    void OnClickButtonClose() override;
    int tabSelect() const { return _tabSelect; }

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    // Claims today's reward when the feature is open and the day is unclaimed; marks it only with a grant.
    Task<> DelayClaim();

    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Node>> goTabs;
    std::vector<OptionalRef<Node>> goTabsActive;
    Ref<UIDailyLogin> dailyLogin;
    std::vector<Ref<UIListBaseQuest>> listQuests; // For tabs 1, 2 and 3.
    int _tabSelect = 0;
    Task<> _claim;

    FIELDS(DailyLoginWindow, buttons, goTabs, goTabsActive, dailyLogin, listQuests)
};

} // namespace ostrabay
