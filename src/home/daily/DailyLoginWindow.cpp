/*
 * Runs the login page and the quest tabs. The window shows one tab at a time and refreshes only
 * that one; the login page redraws its day items from the live record and hands each item
 * callbacks that lead back to the controller's claims. After a successful claim the page redraws,
 * so the items keep no claim state of their own.
 */
#include "home/daily/DailyLoginWindow.h"

#include "data/ids/AdsType.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/daily/DailyLoginController.h"
#include "home/quests/UIListBaseQuest.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseService.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/items/UIListBaseItem.h"

#include <array>

namespace ostrabay {
namespace {

// In tab order, since the tab index picks the name that is logged.
constexpr std::array TabNames = {"daily_login", "daily_quest", "weekly_quest", "achievement"};
// Fetched at each use: a reload replaces the record.
DailyLoginProgress* Record() {
    ProgressData* data = Progress::data();
    return data ? &data->dailyLogin : nullptr;
}

} // namespace

void UIDailyLoginItem::OnCreate() {
    // Added once for the item's life; the lambdas read the callbacks and index at tap time, so
    // each SetData takes effect without a new listener.
    buttonClick->onClick.Add(this, [this] {
        if (_onClick)
            _onClick(_index);
    });
    buttonAds->onClick.Add(this, [this] {
        if (_onClickAds)
            _onClickAds(_index);
    });
}

void UIDailyLoginItem::SetData(int index, const std::vector<BaseItem>& rewards, bool canClaim, bool isClaimed,
                               bool canClaimAds, OnDay onClick, OnDay onClickAds) {
    _index = index;
    _onClick = std::move(onClick);
    _onClickAds = std::move(onClickAds);
    for (const Ref<Label>& title : textTitle)
        title->SetText(TermHelper::Day(index + 1));
    itemRewards->SetData(rewards);
    goCanClaim->SetActive(canClaim);
    // The claimed mark waits for the video too. A day first shows the claim button, then, once
    // claimed, the video button, and the mark only when both are used.
    claimed->SetActive(isClaimed && !canClaimAds);
    buttonClick->node().SetActive(canClaim);
    buttonAds->node().SetActive(canClaimAds && !canClaim);
}

void UIDailyLogin::Refresh() {
    DailyLoginProgress* record = Record();
    if (!record)
        return;
    const int today = record->dayCanClaim;
    for (int index = 0; index < static_cast<int>(dailyLogins.size()); ++index) {
        const std::vector<BaseItem>* rewards = DailyLoginController::RewardsOfDay(index);
        // Days after today are cut off before their video record is asked for.
        const bool canClaimAds = index <= today && record->GetClaimedAds(index).CanClaim();
        dailyLogins[index]->SetData(
            index, rewards ? *rewards : std::vector<BaseItem>(), record->CanClaimDay(index),
            record->IsClaimedDay(index), canClaimAds, [this](int day) { OnClick(day); },
            [this](int day) { OnClickAds(day); });
    }
}

void UIDailyLogin::OnClick(int index) {
    if (DailyLoginController::Claim(index))
        Refresh();
}

void UIDailyLogin::OnClickAds(int index) {
    GameController* controller = Shortcut::Controller();
    if (!controller)
        return;
    // The page may be gone when the video ends, so self is tested before the redraw. The claim
    // stands first in that test, so the reward does not depend on the page.
    const Ref<UIDailyLogin> self(this);
    controller->GetAds(AdsType::DailyLogin)
        .ShowAds(
            [self, index] {
                if (DailyLoginController::ClaimAds(index) && self)
                    self->Refresh();
            },
            false);
}

void DailyLoginWindow::OnCreate() {
    Window::OnCreate();
    for (int index = 0; index < static_cast<int>(buttons.size()); ++index)
        buttons[index]->onClick.Add(this, [this, index] { OnClickTab(index); });
}

void DailyLoginWindow::OnClickTab(int index) {
    _tabSelect = index;
    Refresh();
    if (FirebaseService* firebase = Shortcut::Firebase(); firebase && index < static_cast<int>(TabNames.size()))
        firebase->button_click("quest", TabNames[index], 0);
    Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
}

void DailyLoginWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // The selected tab is not reset here, so a window shown again opens on the tab last chosen.
    Refresh();
}

void DailyLoginWindow::Refresh() {
    for (int index = 0; index < static_cast<int>(goTabs.size()); ++index) {
        goTabs[index]->SetActive(index == _tabSelect);
        if (index < static_cast<int>(goTabsActive.size()) && goTabsActive[index])
            goTabsActive[index]->SetActive(index == _tabSelect);
    }
    // Tab 0 is the login page, so the quest lists are shifted by one: tab 3 refreshes list 2.
    if (_tabSelect == 0)
        dailyLogin->Refresh();
    else if (_tabSelect - 1 < static_cast<int>(listQuests.size()))
        listQuests[_tabSelect - 1]->Refresh(-1);
}

void DailyLoginWindow::OnClickButtonClose() {
    // Asked before the base class closes the window, while the page's active state still tells
    // whether the player was looking at it. Closing from a quest tab claims nothing.
    if (dailyLogin->node().activeInHierarchy())
        _claim = DelayClaim();
    Window::OnClickButtonClose();
}

Task<> DailyLoginWindow::DelayClaim() {
    // The claim's conditions are checked after the wait, against the record as it is then.
    co_await Delay(ClaimOnCloseDelay);
    DailyLoginController::ClaimOnClose();
}

REGISTER_COMPONENT(UIDailyLoginItem);
REGISTER_COMPONENT(UIDailyLogin);
REGISTER_COMPONENT(DailyLoginWindow);

} // namespace ostrabay
