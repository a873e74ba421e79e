// The screen of a hero event: the summon with the featured commander, the quests, the bundles and the level pass,
// one tab each, under the event's time left. One class serves both events; each template names its event's kind.
// The views show what the hero event's controller answers and forward the taps to it.
#pragma once

#include "commanders/commander/CommanderController.h"
#include "data/ids/AdsType.h"
#include "data/ids/EventConfigType.h"
#include "engine/core/Task.h"
#include "home/quests/UIListBaseQuest.h"
#include "shop/summon/UIHomeGacha.h"
#include "ui/items/BaseCellList.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace ostrabay {

class Button;
class CommanderController;
class HeroEventController;
class Image;
class Label;
class TextField;
class UIBaseButton;
class UIBattlePassReward;
class UIEventHeroBundleItem;
class UITimeRemain;

// The hero event of that kind, or null while there is no hub.
HeroEventController* FindHeroEvent(EventConfigType kind);

// The event summon's draws, with the day's gem draws left and the time to the next free draw.
class UIEventGachaCommander : public UIShopGacha {
public:
    void Refresh() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool SetsHomeCurrency() const override { return false; }

private:
    void OnRefreshGacha(const std::any&) { Refresh(); }

    Ref<Label> textLimit;
    Ref<UITimeRemain> timeFree;

    FIELDS(UIEventGachaCommander, textLimit, timeFree)
};

// Tab 0: the featured commander and the summon that gives it. The commander on show, raised to the showcase level,
// is built at the first refresh and again after a cloud load; its model stands on the home stage at the tab's marker,
// its level, power and main stats on the tab, and its details (every stat and the skills) one tap away.
class UIEventHeroGacha : public BaseTab {
public:
    void Refresh() override;
    CommanderController* Showcase() const { return _showcase.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Rebuilt in place, so that a commander window showing it keeps a live one.
    void OnLoadDataUser(const std::any&);
    CommanderController& BuildShowcase();

    EventConfigType kind = EventConfigType::EventHero;
    Ref<Label> textName;
    Ref<Button> buttonDetails;
    Ref<UIEventGachaCommander> gacha;
    OptionalRef<Label> statLevel;
    OptionalRef<Label> statPower;
    // Health, attack and defence, in that order.
    std::vector<Ref<Label>> stats;
    // Where the model's feet stand.
    Ref<Node> commanderPosMarker;
    std::unique_ptr<CommanderController> _showcase;

    FIELDS(UIEventHeroGacha, kind, textName, buttonDetails, gacha, statLevel, statPower, stats, commanderPosMarker)
};

// The event's quests, in their shown order.
class UIEventHeroQuest : public UIListBaseQuest {
public:
    static constexpr float CellHeight = 252;

    std::vector<QuestController*> GetData() override { return ShownQuests(questCategoryType); }
    void OnClaim(QuestController& quest) override;
    float GetCellViewSize() const override { return CellHeight; }

private:
    QuestCategoryType questCategoryType = QuestCategoryType::EventHero;

    FIELDS(UIEventHeroQuest, questCategoryType)
};

// Tab 1.
class UIEventHeroTabQuest : public BaseTab {
public:
    void Refresh() override;

private:
    Ref<UIEventHeroQuest> list;

    FIELDS(UIEventHeroTabQuest, list)
};

// Tab 2: view i shows bundle i; views beyond the bundles are hidden.
class UIEventHeroBundle : public BaseTab {
public:
    void Refresh() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChanged(const std::any&) { Refresh(); }

    EventConfigType kind = EventConfigType::EventHero;
    std::vector<Ref<UIEventHeroBundleItem>> items;

    FIELDS(UIEventHeroBundle, kind, items)
};

// One level of the event's pass: the commander level it asks, its free and premium rewards, their claim and the
// premium's price.
class UIEventHeroPassItem : public Component {
public:
    void SetData(EventConfigType kind, int level, std::function<void()> onRefresh);

protected:
    void OnCreate() override;

private:
    Ref<Label> textLevel;
    Ref<Image> process;
    Ref<Node> goLock;
    Ref<Node> goCurrent;
    Ref<UIBattlePassReward> rewardFree;
    std::vector<Ref<UIBattlePassReward>> rewardPremium;
    Ref<Node> goPremiumLock;
    Ref<Button> buttonClaim;
    Ref<Button> buttonBuy;
    Ref<Label> textPrice;
    EventConfigType _kind = EventConfigType::EventHero;
    int _level = 0;
    std::function<void()> _onRefresh;

    FIELDS(UIEventHeroPassItem, textLevel, process, goLock, goCurrent, rewardFree, rewardPremium, goPremiumLock,
           buttonClaim, buttonBuy, textPrice)
};

class UIEventHeroPassCellRow : public BaseCellList {
public:
    void SetData(EventConfigType kind, std::function<void()> onRefresh);

protected:
    void SetDataItem(Node& row, int index) override;

private:
    EventConfigType _kind = EventConfigType::EventHero;
    std::function<void()> _onRefresh;

    FIELDS(UIEventHeroPassCellRow)
};

// Tab 3: the pass follows the featured commander's level.
class UIEventHeroPass : public BaseTab {
public:
    void Refresh() override;
    // Developer hook, with the debug right only: the featured commander, if owned, at that level, then a refresh.
    void Test(int level);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChanged(const std::any&) { Refresh(); }

    EventConfigType kind = EventConfigType::EventHero;
    Ref<Label> textLevel;
    Ref<UIEventHeroPassCellRow> list;
    OptionalRef<TextField> inputTestLevel;
    OptionalRef<UIBaseButton> buttonTestLevel;
    bool _jumped = false;

    FIELDS(UIEventHeroPass, kind, textLevel, list, inputTestLevel, buttonTestLevel)
};

class EventHeroWindow : public WindowTab {
public:
    void SetTab(int index) override;
    void Refresh() override;
    // Developer hook, with the debug right only: the calendar's entry ends 10 s from now, the controller starts
    // again and the window refreshes, so that it closes itself about 11 s later.
    void TestEndEvent();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    // The home stage goes with the window.
    void OnHide() override;

private:
    EventConfigType kind = EventConfigType::EventHero;
    Ref<UITimeRemain> timeRemain;
    Ref<Node> banner;
    OptionalRef<UIBaseButton> buttonTestEnd;
    Task<> _close;

    FIELDS(EventHeroWindow, kind, timeRemain, banner, buttonTestEnd)
};

} // namespace ostrabay
