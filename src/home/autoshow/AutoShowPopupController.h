// Which windows open by themselves on the home screen, in which order, each at most once a day. It reads the live
// save and config at every call.
#pragma once

#include "data/ids/WindowID.h"

#include <functional>
#include <vector>

namespace ostrabay {

struct ValueUserData;

namespace AutoShowPopupController {

// What the event windows ask of the events, the run's `Shared<AutoShowPopupController::EventTimes>()`: the seconds left
// of the event behind a window, 0 when it is not running. The events fill it in; while it is empty no event window
// shows by itself.
struct EventTimes {
    std::function<float(WindowID)> remain;
};

std::vector<WindowID> GetWindowCanShow();
bool CanShowWindow(WindowID windowID);
std::vector<WindowID> GetEventWindowCanShow(int countWindow);
// The journey pack's window while a journey pack is on offer.
std::vector<WindowID> GetFlashSaleWindowCanShow(int countWindow);
// Null before there is a save.
ValueUserData* GetUserData(WindowID window);
// Counts one popping up of the window today, and saves.
void ShowWindow(WindowID windowID);
void NewDay();
// After a lost story battle the loop offer may pop up once more today, though it did already: saves.
void ResetLoopOfferWindow();

} // namespace AutoShowPopupController
} // namespace ostrabay
