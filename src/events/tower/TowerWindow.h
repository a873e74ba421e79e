// The tower's screen: the next level with what its win pays and the lineup that fights it, the progress to the next
// milestone, the daily reward and the way to the milestones on the main tab; the weekly tower shop on the other. The
// milestone list is a window of its own. They show what the tower controller answers and forward the taps to it.
#pragma once

#include "engine/core/Task.h"
#include "ui/items/BaseCellList.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"
#include "ui/window/Window.h"

#include <vector>

namespace ostrabay {

class Button;
class Image;
class Label;
class UIBaseButton;
class UIBaseItem;
class UIButtonTeam;
class UIListBaseItem;
class UIListSlotCommander;
class UIShopDailyShop;
class UITimeRemain;

// One level of the climb's strip: its number, a lock past the next level (hiding the number), a mark on the next.
class UITowerReward : public Component {
public:
    void SetData(int level, int next);

private:
    Ref<Label> textLevel;
    Ref<Node> goLock;
    Ref<Node> goSelect;

    FIELDS(UITowerReward, textLevel, goLock, goSelect)
};

// The strip of the tower's levels, opened with the next level fifth from the left.
class UIListTowerReward : public BaseCellList {
public:
    // So many levels that no player reaches the end of the strip.
    static constexpr int Levels = 999999;
    static constexpr int ShownBefore = 4;

    void Refresh();

protected:
    void SetDataItem(Node& node, int dataIndex) override;

private:
    int _next = 0;

    FIELDS(UIListTowerReward)
};

class UIMainTower : public BaseTab {
public:
    void Refresh() override;

protected:
    void OnCreate() override;

private:
    void OnClickStart();
    void OnClickDailyReward();

    Ref<Label> textLevel;
    Ref<UIListTowerReward> listLevels;
    Ref<UIButtonTeam> buttonTeam;
    Ref<UIListSlotCommander> listSlotCommander;
    Ref<UIListBaseItem> winRewards;
    Ref<UIBaseItem> milestoneReward;
    Ref<Image> milestoneFill;
    Ref<Label> textMilestone;
    Ref<UIBaseButton> buttonStart;
    Ref<UIBaseButton> buttonDailyReward;
    Ref<UIBaseButton> buttonMilestones;

    FIELDS(UIMainTower, textLevel, listLevels, buttonTeam, listSlotCommander, winRewards, milestoneReward,
           milestoneFill, textMilestone, buttonStart, buttonDailyReward, buttonMilestones)
};

class UIShopTower : public BaseTab {
public:
    void Refresh() override;
    void Init() override;

private:
    Ref<UITimeRemain> timeRemain;
    std::vector<Ref<UIShopDailyShop>> cells;

    FIELDS(UIShopTower, timeRemain, cells)
};

class TowerWindow : public WindowTab {
protected:
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefreshEvent(const std::any&) { Refresh(); }

    FIELDS(TowerWindow)
};

// One milestone of the list: what it asks and pays, and its claim.
class UITowerRewardItem : public Component {
public:
    void SetData(int id);

protected:
    void OnCreate() override;

private:
    void OnClickClaim();

    Ref<Label> textTitle;
    Ref<Label> textProgress;
    Ref<UIBaseItem> reward;
    Ref<UIBaseButton> buttonClaim;
    Ref<Label> textClaim;
    int _id = 0;

    FIELDS(UITowerRewardItem, textTitle, textProgress, reward, buttonClaim, textClaim)
};

class UITowerRewardCellList : public BaseCellList {
protected:
    void SetDataItem(Node& node, int dataIndex) override;

    FIELDS(UITowerRewardCellList)
};

class TowerRewardWindow : public Window {
public:
    // So many milestones that no player reaches the end of the list.
    static constexpr int Milestones = 999999;

protected:
    void OnShow(const std::any& showParam) override;

private:
    Ref<UITowerRewardCellList> cellList;

    FIELDS(TowerRewardWindow, cellList)
};

} // namespace ostrabay
