/*
 * Keeps a count of seconds that a routine lowers by one and writes to the label on each pass. The
 * sentence setters translate a term, pick a duration and end in the basic SetTimeRemain, which
 * stores the state and calls Refresh to restart the routine. The count comes from passes of the
 * routine, not from the clock, so the end moment is stored beside it to correct the count on
 * resume. Enabling and disabling the component start and stop the routine.
 */
#include "ui/countdown/UITimeRemain.h"

#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "foundation/format/ColorText.h"
#include "ui/countdown/CountdownClock.h"

#include <algorithm>

namespace ostrabay {
namespace {

constexpr const char* StartIn = "ui/start_in";

} // namespace

std::string UITimeRemain::FormatSecondsToTimeRemainFormatType(TimeRemainFormatType type, int64_t duration) {
    return Shared<CountdownClock>().Format(type, duration);
}

// Can be called while the node is inactive: the values are kept, and OnEnable starts the loop. The
// sentence and colour of an earlier call stay in force, since this overload does not touch them.
void UITimeRemain::SetTimeRemain(int64_t timeRemain, TimeRemainFormatType type, bool isRefreshOnApplicationPause) {
    _formatType = type;
    _isInit = true;
    // The first update takes one off before it shows.
    _timeRemain = timeRemain + 1;
    _isRefreshOnApplicationPause = isRefreshOnApplicationPause;
    // The end moment on the game clock: 10 seconds set at 1000 gives 1010, while the count starts
    // at 11 and first shows 10.
    _timeRemainCach = timeRemain + Shared<CountdownClock>().Now();
    Refresh();
}

void UITimeRemain::SetTimeRemain(int64_t timeRemain, std::string detailsFormat, TimeRemainFormatType type,
                                 std::string colorFormat) {
    // Both are stored before the call below, which may start the loop that reads them.
    _colorFormat = std::move(colorFormat);
    _detailsFormat = std::move(detailsFormat);
    SetTimeRemain(timeRemain, type, true);
}

// The term is translated once, here, and not on each update. The empty colour also clears one left
// by an earlier call.
void UITimeRemain::SetSentence(const char* term, int64_t time, TimeRemainFormatType type) {
    SetTimeRemain(time, TermHelper::Translate(term), type, "");
}

// The clock is read once, at the call; the label then counts down by itself. At the day's end it
// stays at zero until a setter is called again, and the same holds for the week and month
// versions.
void UITimeRemain::SetTimeResetInDay() {
    SetSentence(TermKey::UI::ResetIn, Shared<CountdownClock>().RemainOfDay(), TimeRemainFormatType::AutoFullLong);
}
void UITimeRemain::SetTimeResetIn(int64_t time) {
    SetSentence(TermKey::UI::ResetIn, time, TimeRemainFormatType::AutoFullLong);
}
void UITimeRemain::SetTimeResetInWeek() {
    SetSentence(TermKey::UI::ResetIn, Shared<CountdownClock>().RemainOfWeek(), TimeRemainFormatType::AutoFullLong);
}
void UITimeRemain::SetTimeResetInMonth() {
    SetSentence(TermKey::UI::ResetIn, Shared<CountdownClock>().RemainOfMonth(), TimeRemainFormatType::AutoFullLong);
}
void UITimeRemain::SetTimeFreeInDay() {
    SetSentence(TermKey::UI::FreeIn, Shared<CountdownClock>().RemainOfDay(), TimeRemainFormatType::AutoFullLong);
}
void UITimeRemain::SetTimeFreeIn(int64_t time, TimeRemainFormatType type) {
    SetSentence(TermKey::UI::FreeIn, time, type);
}
void UITimeRemain::SetTimeFreeInWeek() {
    SetSentence(TermKey::UI::FreeIn, Shared<CountdownClock>().RemainOfWeek(), TimeRemainFormatType::AutoFullLong);
}
void UITimeRemain::SetTimeRefreshInDay() {
    SetSentence(TermKey::UI::RefreshIn, Shared<CountdownClock>().RemainOfDay(), TimeRemainFormatType::AutoFullLong);
}
void UITimeRemain::SetTimeRefreshIn(int64_t time, TimeRemainFormatType type) {
    SetSentence(TermKey::UI::RefreshIn, time, type);
}
void UITimeRemain::SetTimeRefreshInWeek() {
    SetSentence(TermKey::UI::RefreshIn, Shared<CountdownClock>().RemainOfWeek(), TimeRemainFormatType::AutoFullLong);
}
void UITimeRemain::SetTimeRefreshInMonth() {
    SetSentence(TermKey::UI::RefreshIn, Shared<CountdownClock>().RemainOfMonth(), TimeRemainFormatType::AutoFullLong);
}
void UITimeRemain::SetTimeEndIn(int64_t time, TimeRemainFormatType type) {
    SetSentence(TermKey::UI::EndIn, time, type);
}
void UITimeRemain::SetTimeStartIn(int64_t time) {
    SetSentence(StartIn, time, TimeRemainFormatType::AutoFullLong);
}
void UITimeRemain::SetTimeAvailableIn(int64_t time) {
    SetSentence(TermKey::UI::AvailableIn, time, TimeRemainFormatType::AutoFullLong);
}

void UITimeRemain::Refresh() {
    if (!_isInit || !node().activeInHierarchy())
        return;
    // The old loop must end first: two at once would take two off every second.
    StopUpdateTimeRemain();
    _loop = UpdateTimeRemainUIIgnore();
}

void UITimeRemain::StopUpdateTimeRemain() {
    _loop.Stop();
}

Routine UITimeRemain::UpdateTimeRemainUIIgnore() {
    while (true) {
        // Updating before the wait puts the new time on the label without a second's delay.
        UpdateTimeRemainUI();
        co_await DelayRealtime(1);
    }
}

void UITimeRemain::UpdateTimeRemainUI() {
    // Counted before the label is looked up, so timeRemain() goes on falling without one. It also
    // passes below zero, where the label keeps showing zero; the loop ends only when it is
    // stopped.
    --_timeRemain;
    Label* label = timeLbMesPro.get();
    if (!label)
        return;
    // Through single precision, as the formatters take it: exact below 2^24 seconds.
    const auto shown = static_cast<int64_t>(static_cast<float>(std::max<int64_t>(0, _timeRemain)));
    std::string time = FormatSecondsToTimeRemainFormatType(_formatType, shown);
    // The colour is used only together with a sentence, and is applied before the time goes into
    // it, so the words around keep their own.
    if (_detailsFormat.empty()) {
        label->SetText(time);
    } else {
        if (!_colorFormat.empty())
            time = PelsoExtensions::ChangeColor(time, _colorFormat);
        label->SetText(Format(_detailsFormat, time));
    }
    // With the default threshold this begins ten seconds after the end, at a count of -10, and
    // repeats on each later update.
    if (_timeRemain <= _timeRemainChangeColor && _isFadeWhenChange)
        Tween::KillOf(*label);
}

// A running countdown overwrites this text on its next update; call StopUpdateTimeRemain first if
// it should stay.
void UITimeRemain::SetText(const std::string& text) {
    if (Label* label = timeLbMesPro.get())
        label->SetText(text);
}

void UITimeRemain::SetActiveText(bool isActive) {
    if (Label* label = timeLbMesPro.get())
        label->node().SetActive(isActive);
}

void UITimeRemain::OnEnable() {
    Refresh();
}

void UITimeRemain::OnDisable() {
    StopUpdateTimeRemain();
    // Both go back to their defaults here, so other values last only until the component is next
    // disabled.
    _timeRemainChangeColor = DefaultChangeColor;
    _isFadeWhenChange = false;
}

// Measures the time left again from the stored end moment: with the end at 1010, resuming at 1004
// sets 6, and resuming at 1015 sets -5, shown as zero.
void UITimeRemain::OnApplicationPause(bool isPaused) {
    if (!isPaused && _isRefreshOnApplicationPause)
        SetTimeRemain(_timeRemainCach - Shared<CountdownClock>().Now(), TimeRemainFormatType::AutoFullLong, true);
}

REGISTER_COMPONENT(UITimeRemain);

} // namespace ostrabay
