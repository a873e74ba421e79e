/*
 * Draws the newbie event's login days, its window and its main-menu button from the controller's
 * answers, and sends taps back to it. The controller is looked up through the hub at each use
 * instead of being stored, so a missing hub leaves the views idle. A claim travels from a day's
 * button to the controller, whose OnRefresh signal brings the enabled login tab back to redraw
 * itself. The window decides by tab whether the commander's model stands on the shared home stage,
 * and removes it when hidden.
 */
#include "events/newbie/EventNewbieWindow.h"

#include "commanders/windows/CommanderInfoWindow.h"
#include "data/commanders/CommanderExts.h"
#include "data/setup/GameSetup.h"
#include "data/terms/TermHelper.h"
#include "data/ui/RewardIcons.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/newbie/EventNewbieController.h"
#include "services/analytics/FirebaseService.h"
#include "shop/controller/ShopController.h"
#include "state/clock/TimeManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/GachaProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {
namespace {

void PlayClick() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

} // namespace

EventNewbieController* FindNewbieEvent() {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->EventNewbie() : nullptr;
}

// -- A day ----------------------------------------------------------------------------------------------------------

void UIEventNewbieLoginItem::OnCreate() {
    Component::OnCreate();
    // The listener is added once and reads _index and _onClick at the tap, so SetData can refill
    // the item at each refresh without stacking handlers.
    buttonClaim->onClick.Add(this, [this] {
        PlayClick();
        if (_onClick)
            _onClick(_index);
    });
}

void UIEventNewbieLoginItem::SetData(int index, const std::vector<BaseItem>& rewards, bool canClaim, bool isClaimed,
                                     std::function<void(int)> onClick) {
    _index = index;
    _onClick = std::move(onClick);
    // Days count from 0 in the code and from 1 on screen, so index 0 reads as day 1.
    textTitle->SetText(TermHelper::Translate("quest/day_format", {index + 1}));
    reward->node().SetActive(!rewards.empty());
    // Shows the first reward alone, though a claim grants the day's whole list. The guard matters
    // because front() on an empty list is undefined.
    if (!rewards.empty())
        reward->SetData(rewards.front());
    goCanClaim->SetActive(canClaim);
    goClaimed->SetActive(isClaimed);
    buttonClaim->node().SetActive(canClaim);
}

// -- The login tab --------------------------------------------------------------------------------------------------

void UIEventNewbieLoginReward::OnCreate() {
    BaseTab::OnCreate();
    buttonClaimAll->onClick.Add(this, [] {
        PlayClick();
        if (EventNewbieController* newbie = FindNewbieEvent())
            newbie->ClaimRewardAll();
    });
    buttonDetails->onClick.Add(this, [] {
        PlayClick();
        // Opens the same commander object that the controller owns, not a copy, so nothing opens
        // when the event presents none.
        EventNewbieController* newbie = FindNewbieEvent();
        if (UIManager* ui = Shortcut::UI(); ui && newbie && newbie->Showcase())
            ui->Open<WindowID::CommanderInfo>(newbie->Showcase());
    });
}

void UIEventNewbieLoginReward::OnEnable() {
    BaseTab::OnEnable();
    if (EventNewbieController* newbie = FindNewbieEvent()) {
        // Removing first keeps a single subscription however often the tab is enabled; a second
        // one would redraw the tab twice for each claim.
        newbie->OnRefresh.RemoveAll(this);
        newbie->OnRefresh.Add(this, [this] { Refresh(); });
    }
}

void UIEventNewbieLoginReward::OnDisable() {
    BaseTab::OnDisable();
    // Ends the subscription while the tab is off; enabling it adds the subscription again.
    if (EventNewbieController* newbie = FindNewbieEvent())
        newbie->OnRefresh.RemoveAll(this);
}

void UIEventNewbieLoginReward::Refresh() {
    BaseTab::Refresh();
    EventNewbieController* newbie = FindNewbieEvent();
    if (!newbie)
        return;
    if (const std::optional<CommanderID> commander = newbie->Commander()) {
        textName->SetText(TermHelper::CommanderName(*commander));
        textRarityClass->SetText(Format("{0} · {1}", TermHelper::Rarity(CommanderExts::ToRarityID(*commander)),
                                        TermHelper::DefenderClass(CommanderExts::ToClassID(*commander))));
        iconClass->SetSprite(UIUtil::GetIcon(CommanderExts::ToClassID(*commander)));
    }
    // Stands in for the null that Rewards returns beyond the configured days, since SetData takes
    // a reference.
    static const std::vector<BaseItem> None;
    // Runs over the item views, not the configured days: with ten views and seven days, views 7 to
    // 9 are hidden, while a day without a view is not drawn.
    for (size_t i = 0; i < days.size(); ++i) {
        const int day = static_cast<int>(i);
        const std::vector<BaseItem>* rewards = newbie->Rewards(day);
        days[i]->node().SetActive(rewards != nullptr && day < newbie->DayCount());
        // The handler captures nothing and finds the controller at the tap. ClaimReward tests the
        // day again, so a tap on an outdated view cannot grant it twice.
        days[i]->SetData(day, rewards ? *rewards : None, newbie->CanClaimReward(day), newbie->IsClaimed(day),
                         [](int index) {
                             if (EventNewbieController* owner = FindNewbieEvent())
                                 owner->ClaimReward(index);
                         });
    }
    // Claim all waits for the latest day that came.
    buttonClaimAll->SetInteractable(newbie->CanClaimReward(newbie->UserData().dayCanClaim));
}

// -- The window -----------------------------------------------------------------------------------------------------

void EventNewbieWindow::OnCreate() {
    WindowTab::OnCreate();
    if (buttonTestEnd)
        buttonTestEnd->AddListener(Callback<>(this, &EventNewbieWindow::TestEndEvent));
}

void EventNewbieWindow::TestEndEvent() {
    if (!Shared<GameSetup>().IsDebug()) {
        Log::Warning("the newbie event's end test refused: the developer tools are off in this run");
        return;
    }
    EventNewbieController* newbie = FindNewbieEvent();
    if (!newbie || !Progress::data())
        return;
    // Ten days are 864000 seconds, so the start lies 863990 seconds back: GetTimeRemain then gives
    // 10 and GetIndexDay gives 9.
    newbie->UserData().timeStart =
        Progress::NowInSeconds() - EventNewbieController::TotalDay * TimeManager::SecondsPerDay + 10;
    Progress::OnDataChanged(EventID::None);
    // Initialize replaces the showcase commander, so the refresh has to follow it to put the new
    // one on the stage.
    newbie->Initialize();
    Refresh();
}

void EventNewbieWindow::OnShow(const std::any& showParam) {
    // Read before the base class's OnShow, which may change the current tab. Going back through
    // SetTab also reports a tab click to analytics each time the window is shown.
    const int tab = tabIndex();
    WindowTab::OnShow(showParam);
    SetTab(tab); // The tab stays as it was.
}

void EventNewbieWindow::SetTab(int index) {
    WindowTab::SetTab(index);
    // Reports the two known tabs; another index still switches the tab but sends nothing.
    if (FirebaseService* analytics = Shortcut::Firebase(); analytics && (index == 0 || index == 1))
        analytics->button_click("event_newbie", index == 0 ? "login" : "quest", 0);
}

void EventNewbieWindow::Refresh() {
    WindowTab::Refresh();
    EventNewbieController* newbie = FindNewbieEvent();
    if (!newbie)
        return;
    const std::int64_t left = newbie->GetTimeRemain();
    // Passes one second more than the time left, so 10 seconds left gives 11 and the countdown can
    // reach zero first. Each refresh replaces the task held in _close with one based on the
    // current time.
    _close = GameUtils::CheckAndCloseEventWindow(Ref<Component>(this), WindowID::EventNewbie, left + 1);
    // The time left turns negative after the end, so it is held at zero for display.
    timeRemain->SetTimeRemain(std::max<std::int64_t>(left, 0), TimeRemainFormatType::Auto2, false);
    background->SetActive(tabIndex() != 0);
    UIManager* ui = Shortcut::UI();
    if (!ui)
        return;
    // The event's commander stands on the home stage on the first tab, the backdrop over it on the other.
    if (tabIndex() == 0 && newbie->Showcase())
        ui->SetActiveCommander3D(*newbie->Showcase(), *commanderPosMarker, TeamChangeFrom::None, true);
    else
        ui->SetInactiveCommander3D();
}

void EventNewbieWindow::OnHide() {
    WindowTab::OnHide();
    if (UIManager* ui = Shortcut::UI())
        ui->SetInactiveCommander3D();
}

// -- The main menu's button -----------------------------------------------------------------------------------------

void ButtonEventNewbie::Refresh() {
    ButtonMainMenu::Refresh();
    EventNewbieController* newbie = FindNewbieEvent();
    // Must run before the visibility test. On a player's first visit this call writes the start
    // time; without it the time left would be negative and the button would stay hidden.
    if (newbie)
        newbie->RefreshForMainMenu();
    // Passes false so that a redraw of the menu does not bring up the locked-feature notice.
    const bool shown = newbie && newbie->CanShowButtonMainMenu(false);
    node().SetActive(shown);
    if (shown && timeRemain)
        timeRemain->SetTimeRemain(newbie->GetTimeRemain(), TimeRemainFormatType::Auto2, true);
    // The event began in this run: the summons take their pools without its commander from now on.
    GameController* hub = Shortcut::Controller();
    // The saved flag keeps later redraws from setting up the summon shop again once it is set.
    if (shown && hub && Progress::data() && !Progress::data()->gacha.isActiveEventNewbie)
        hub->Shop().InitGachaShop();
}

void ButtonEventNewbie::OnClickButton() {
    Open(WindowID::EventNewbie, "event_newbie");
}

REGISTER_COMPONENT(UIEventNewbieLoginItem);
REGISTER_COMPONENT(UIEventNewbieLoginReward);
REGISTER_COMPONENT(EventNewbieWindow);
REGISTER_COMPONENT(ButtonEventNewbie);

} // namespace ostrabay
