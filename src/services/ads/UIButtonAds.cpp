/*
 * Keeps a button in step with the gate it is bound to. `SetData` finds the gate through the
 * current hub and passes it to `SetController`, which moves the listener over and redraws; later
 * redraws come from the gate's `OnRefresh`. A click goes to the gate, whose counted view leads
 * back to the same redraw.
 */
#include "services/ads/UIButtonAds.h"

#include "data/services/AdsConfigAsset.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "services/ads/AdsController.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "ui/countdown/CountdownClock.h"
#include "ui/countdown/UITimeRemain.h"

namespace ostrabay {

void UIButtonAds::SetData(AdsType adsType, std::function<void()> showAdsComplete) {
    const GameManager* game = GameManager::Ins();
    GameController* hub = game ? game->Controller() : nullptr;
    // Without a hub the earlier binding and callback stay as they were.
    if (!hub)
        return;
    SetController(hub->GetAds(adsType), std::move(showAdsComplete));
}

void UIButtonAds::SetController(AdsController& controller, std::function<void()> showAdsComplete) {
    if (AdsController* previous = _controller.get())
        previous->OnRefresh.RemoveAll(this);
    _controller = &controller;
    // Binding again to the same gate must leave one listener, or each refresh would redraw twice.
    controller.OnRefresh.RemoveAll(this);
    controller.OnRefresh.Add(this, &UIButtonAds::OnRefresh);
    _showAdsComplete = std::move(showAdsComplete);
    OnRefresh();
}

// The gate outlives its buttons, so each button takes its listener away as it goes.
void UIButtonAds::OnDestroy() {
    if (AdsController* controller = _controller.get())
        controller->OnRefresh.RemoveAll(this);
    UIBaseButton::OnDestroy();
}

int64_t UIButtonAds::SecondsToReset() const {
    const AdsController* controller = _controller.get();
    const AdsConfig* config = controller ? controller->Config() : nullptr;
    if (!config)
        return 0;
    const CountdownClock& clock = Shared<CountdownClock>();
    switch (config->timeRemainType) {
    // A gate with no period type counts down to the end of the day, like a daily one.
    case TimeRemainType::None:
    case TimeRemainType::Day: return clock.RemainOfDay();
    case TimeRemainType::Week: return clock.RemainOfWeek();
    case TimeRemainType::Month: return clock.RemainOfMonth();
    // The configured number is returned as it stands, so unlike the clock cases it does not shrink
    // between calls.
    default: return config->time;
    }
}

void UIButtonAds::OnRefresh() {
    const AdsController* controller = _controller.get();
    const bool canShow = controller && controller->CanShowAds();
    if (UITimeRemain* countdown = uiTimeRemain.get()) {
        // Countdown and label are switched to opposite states, so a button that has both shows one
        // at a time.
        countdown->node().SetActive(!canShow);
        if (!canShow)
            countdown->SetTimeRemain(SecondsToReset(), TimeRemainFormatType::AutoFullLong, true);
    }
    if (Label* label = text())
        label->node().SetActive(canShow);
}

void UIButtonAds::HandleOnClick() {
    UIBaseButton::HandleOnClick();
    // The callback is copied, not moved, so the button can pay out again on the next click;
    // `false` keeps a refusal free of a notification.
    if (AdsController* controller = _controller.get())
        controller->ShowAds(_showAdsComplete, false);
}

REGISTER_COMPONENT(UIButtonAds);

} // namespace ostrabay
