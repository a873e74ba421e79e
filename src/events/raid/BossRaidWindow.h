// The boss raid's screen, three tabs over `BossRaidController`: the wheel with its points, the bundle shop and the
// raid's quests. The views only show and forward taps; leaving the wheel while it turns books the spin at once.
#pragma once

#include "home/quests/UIListBaseQuest.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"

#include <any>
#include <vector>

namespace ostrabay {

class Label;
class UIBaseButton;
class UIEventHeroBundleItem;
class UILuckyWheel;
class UITimeRemain;

class UIBossRaidLuckyWheelTab : public BaseTab {
public:
    static constexpr int FlyingIcons = 5;

    void Refresh() override;
    void Init() override;

protected:
    void OnDisable() override;

private:
    void OnSpin();
    void OnSkip();
    void Complete();

    Ref<UILuckyWheel> wheel;
    std::vector<Ref<Label>> slotLabels;
    std::vector<Ref<Node>> slotFree;
    std::vector<Ref<Node>> slotCost;
    std::vector<Ref<Label>> slotCostText;
    Ref<Label> textPoint;
    Ref<Label> textCost;
    Ref<UIBaseButton> buttonSpin;
    Ref<Label> textSpin;
    Ref<UIBaseButton> buttonSkip;

    FIELDS(UIBossRaidLuckyWheelTab, wheel, slotLabels, slotFree, slotCost, slotCostText, textPoint, textCost,
           buttonSpin, textSpin, buttonSkip)
};

class UIBossRaidShopTab : public BaseTab {
public:
    void Refresh() override;
    void Init() override;

private:
    std::vector<Ref<UIEventHeroBundleItem>> items;

    FIELDS(UIBossRaidShopTab, items)
};

// The raid's quests, in the quest pages' rows.
class UIBossRaidQuests : public UIListBaseQuest {
public:
    std::vector<QuestController*> GetData() override { return ShownQuests(QuestCategoryType::BossRaid); }
    float GetCellViewSize() const override { return UIAchievements::AchievementRowHeight; }

    FIELDS(UIBossRaidQuests)
};

class UIBossRaidQuestTab : public BaseTab {
public:
    void Refresh() override;

private:
    Ref<UIBossRaidQuests> list;

    FIELDS(UIBossRaidQuestTab, list)
};

class BossRaidWindow : public WindowTab {
public:
    void Refresh() override;

protected:
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefreshEvent(const std::any&) { Refresh(); }

    Ref<UITimeRemain> timeRemain;

    FIELDS(BossRaidWindow, timeRemain)
};

} // namespace ostrabay
