/*
 * Draws the gift chain and passes taps to ActiveRewardController, which owns the progress; a row
 * remembers only its step index. The window's Refresh fills the current gift, the countdown and
 * the rows, then schedules its next run for when the step should open. A successful claim or a
 * finished video redraws the affected part and posts events so that other views can update.
 */
#include "home/active/ActiveRewardWindow.h"

#include "data/ids/AdsType.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/TimeUnits.h"
#include "home/active/ActiveRewardController.h"
#include "services/ads/AdsController.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {
namespace {

constexpr std::int64_t SecondsInHour = 3600;
constexpr std::int64_t SecondsInMinute = 60;
// A step opens only when the remaining time drops below 0, so a refresh at exactly 0 would still
// find it closed. With 120 seconds left the refresh is set for 121.
constexpr float RefreshMargin = 1;

} // namespace

void UIActiveReward::OnCreate() {
    buttonAds->onClick.Add(this, &UIActiveReward::OnClickAds);
}

void UIActiveReward::SetData(int index) {
    _index = index;
    Refresh();
}

void UIActiveReward::Refresh() {
    const ActiveRewardConfig* step = ActiveRewardController::GetReward(_index);
    if (!step)
        return;
    // Integer division drops the remainder: 1800 seconds shows 30 minutes, and 5400 shows 1 hour.
    textTime->SetText(step->time >= SecondsInHour ? Format("{0}{1}", step->time / SecondsInHour, TimeUnits::Of('h'))
                                                  : Format("{0}{1}", step->time / SecondsInMinute, TimeUnits::Of('m')));
    const bool claimed = _index < ActiveRewardController::NextStep();
    const bool adsOpen = ActiveRewardController::IsAdsOpen(_index);
    reward->SetData(step->reward);
    // A claimed step is darkened and ticked only when its video bonus is no longer open; until
    // then it stays bright beside its button.
    reward->SetBlack(claimed && !adsOpen);
    reward->SetClaimed(claimed && !adsOpen);
    reward->SetSelect(ActiveRewardController::CanClaim(_index));
    buttonAds->node().SetActive(adsOpen);
}

void UIActiveReward::OnClickAds() {
    GameManager* game = GameManager::Ins();
    GameController* controller = game ? game->Controller() : nullptr;
    if (!controller)
        return;
    // The video may end after this row is gone, so the callback tests self before redrawing. The
    // bonus is granted either way, for the index copied at the tap, even if the row has since been
    // given another step.
    const Ref<UIActiveReward> self(this);
    const int index = _index;
    controller->GetAds(AdsType::ActiveReward)
        .ShowAds(
            [self, index] {
                ActiveRewardController::ShowAdsComplete(index);
                if (self)
                    self->Refresh();
                EventDispatcher::PostEvent(EventID::RefreshNoti);
            },
            false);
    Refresh();
}

void ActiveRewardWindow::OnCreate() {
    Window::OnCreate();
    buttonClaim->OnClick.Add(this, [this] {
        // Claim calls back only after it has paid and saved, so a refused tap redraws nothing and
        // posts no events.
        ActiveRewardController::Claim([this] {
            Refresh();
            EventDispatcher::PostEvent(EventID::RefreshMainMenu);
            EventDispatcher::PostEvent(EventID::RefreshNoti);
        });
    });
}

void ActiveRewardWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    Refresh();
}

void ActiveRewardWindow::Refresh() {
    if (const ActiveRewardConfig* step = ActiveRewardController::GetCurrentReward())
        currentReward->SetData(step->reward);
    const std::int64_t remain = ActiveRewardController::GetTimeRemain();
    // Negative values, including the -1 for an unsynced clock, are shown as 0.
    timeRemain->SetTimeRemain(std::max<std::int64_t>(remain, 0), TimeRemainFormatType::AutoFullLong, true);
    const int count = ActiveRewardController::StepCount();
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        // Surplus rows are hidden and get no data. The loop runs over the rows, so steps beyond
        // their number are not displayed.
        items[index]->node().SetActive(index < count);
        if (index < count)
            items[index]->SetData(index);
    }
    DelayRefresh(static_cast<float>(remain) + RefreshMargin);
    buttonClaim->SetActiveButton(ActiveRewardController::CanClaim(ActiveRewardController::Level()));
}

REGISTER_COMPONENT(UIActiveReward);
REGISTER_COMPONENT(ActiveRewardWindow);

} // namespace ostrabay
