/*
 * Draws the main-menu button of one event and answers its taps by asking the event's controller.
 * Refresh first lets the controller run its visit checks, then asks whether to show and how long
 * is left; a tap tests the unlock, then opens the event's window or shows a notice. The controller
 * is looked up at each use and not stored; without one, a tap does nothing.
 */
#include "events/calendar/ButtonEvent.h"

#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "events/calendar/BaseEventController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/hub/GameController.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {

BaseEventController* ButtonEvent::Controller() const {
    GameController* hub = Shortcut::Controller();
    return hub ? hub->GetEvent(eventType) : nullptr;
}

void ButtonEvent::Refresh() {
    ButtonMainMenu::Refresh();
    BaseEventController* event = Controller();
    if (event)
        event->RefreshForMainMenu();
    // Asked after RefreshForMainMenu, which by default may start a new season. Passing false keeps
    // a mere redraw from raising the lock notice.
    const bool shown = event && event->CanShowButtonMainMenu(false);
    node().SetActive(shown || keepShown);
    if (keepShown)
        button().SetActiveButton(shown);
    if (!timeRemain)
        return;
    // `shown` is true only with a controller, so `event` is not null here. A negative time, such
    // as the -1 for an event not yet started, becomes 0.
    const std::int64_t left = shown ? std::max<std::int64_t>(event->MainMenuTimeRemain(), 0) : 0;
    // The countdown stands on its pill, which goes with it; nothing left to count (a pause between seasons) shows
    // none rather than a countdown stuck at zero.
    Node& pill = timeRemain->node().parent() ? *timeRemain->node().parent() : timeRemain->node();
    pill.SetActive(shown && left > 0 && BaseEventController::ShowsCountdown(left));
    if (shown)
        timeRemain->SetTimeRemain(left, TimeRemainFormatType::Auto2, true);
}

void ButtonEvent::OnClickButton() {
    BaseEventController* event = Controller();
    if (!event)
        return;
    if (const std::optional<FeatureType> feature = event->Feature();
        feature && !FeaturedTypeExtension::IsUnlockFeature(*feature, true))
        return;
    const std::optional<WindowID> window = event->Window();
    // An open event that names no window also ends in the maintenance notice.
    if (window && event->IsOpen())
        Open(*window, analyticsName.c_str());
    else
        Shared<UIServices>().ShowNotification(TermHelper::Translate(TermKey::Noti::ServerMaintenance));
}

REGISTER_COMPONENT(ButtonEvent);

} // namespace ostrabay
