// The main menu's button of a calendar-driven event. Every event's button is one of these, set in the home screen's
// template by the event's kind; the event's controller says what a redraw checks, whether the button shows and what it
// counts down, so that one strip of buttons serves every event (docs/events.md).
#pragma once

#include "data/ids/EventConfigType.h"
#include "home/menu/ButtonMainMenu.h"

#include <string>

namespace ostrabay {

class BaseEventController;
class UITimeRemain;

class ButtonEvent : public ButtonMainMenu {
public:
    // The controller's visit checks, then shown while its main-menu test holds, with its time left. A button that
    // stays (`keepShown`) takes its inactive look instead of hiding, without its countdown.
    void Refresh() override;
    // The feature's lock notice; then the event's window while the event is open, else the maintenance notice.
    void OnClickButton() override;
    bool CanIncreaseHeight() const override { return true; }

protected:
    BaseEventController* Controller() const;

    EventConfigType eventType = EventConfigType::None;
    std::string analyticsName;
    bool keepShown = false;
    OptionalRef<UITimeRemain> timeRemain;

    FIELDS(ButtonEvent, eventType, analyticsName, keepShown, timeRemain)
};

} // namespace ostrabay
