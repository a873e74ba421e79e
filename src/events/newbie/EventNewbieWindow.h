// The newbie event's screen: the ten login days with the event's commander on the first tab, its quests on the
// second, under the time the event has left. The views show what the newbie event's controller answers and forward
// the taps to it; the main menu's button opens it while the event runs.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Task.h"
#include "home/menu/ButtonMainMenu.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"

#include <functional>
#include <vector>

namespace ostrabay {

class Button;
class EventNewbieController;
class Image;
class Label;
class UIBaseButton;
class UIBaseItem;
class UITimeRemain;

// The newbie event of the hub, or null while there is none.
EventNewbieController* FindNewbieEvent();

// One login day: its number, its first reward, lit while it can be claimed, marked once claimed.
class UIEventNewbieLoginItem : public Component {
public:
    void SetData(int index, const std::vector<BaseItem>& rewards, bool canClaim, bool isClaimed,
                 std::function<void(int)> onClick);

protected:
    void OnCreate() override;

private:
    Ref<Label> textTitle;
    Ref<UIBaseItem> reward;
    Ref<Node> goCanClaim;
    Ref<Node> goClaimed;
    Ref<Button> buttonClaim;
    int _index = 0;
    std::function<void(int)> _onClick;

    FIELDS(UIEventNewbieLoginItem, textTitle, reward, goCanClaim, goClaimed, buttonClaim)
};

// Tab 0: the commander of the event, its days and the claim of all that are due.
class UIEventNewbieLoginReward : public BaseTab {
public:
    void Refresh() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Label> textName;
    Ref<Label> textRarityClass;
    Ref<Image> iconClass;
    Ref<Button> buttonDetails;
    Ref<Button> buttonClaimAll;
    std::vector<Ref<UIEventNewbieLoginItem>> days;

    FIELDS(UIEventNewbieLoginReward, textName, textRarityClass, iconClass, buttonDetails, buttonClaimAll, days)
};

class EventNewbieWindow : public WindowTab {
public:
    void Refresh() override;
    void SetTab(int index) override;
    // Developer hook, with the debug right only: the event started ten days less 10 s ago, so that it ends 10 s from
    // now; the controller starts again and the window refreshes.
    void TestEndEvent();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    // The home stage goes with the window.
    void OnHide() override;

private:
    Ref<UITimeRemain> timeRemain;
    Ref<Node> background;
    // Where the model of the event's commander stands on the first tab.
    Ref<Node> commanderPosMarker;
    OptionalRef<UIBaseButton> buttonTestEnd;
    Task<> _close;

    FIELDS(EventNewbieWindow, timeRemain, background, commanderPosMarker, buttonTestEnd)
};

// The main menu's button: shown while the event runs, with its time left.
class ButtonEventNewbie : public ButtonMainMenu {
public:
    void Refresh() override;
    void OnClickButton() override;
    bool CanIncreaseHeight() const override { return true; }

private:
    OptionalRef<UITimeRemain> timeRemain;

    FIELDS(ButtonEventNewbie, timeRemain)
};

} // namespace ostrabay
