/*
 * Turns pause, focus and quit notices into foreground periods, adds a closed period's whole
 * seconds to the total behind the supplied pointer and reports the new total as a user property.
 */
#include "services/analytics/AnalyticsGatherer.h"

#include "engine/core/Application.h"
#include "services/analytics/FirebaseService.h"

#include <cmath>
#include <string>

namespace ostrabay {

AnalyticsGatherer::AnalyticsGatherer(std::function<int64_t*()> onlineTime, std::function<FirebaseService*()> firebase)
    : _onlineTime(std::move(onlineTime)), _firebase(std::move(firebase)), _sessionStartTime(Now()) {
    Application::onPause().Add(this, [this](bool paused) { paused ? UpdateTime() : Resume(); });
    Application::onFocus().Add(this, [this](bool focused) { focused ? Resume() : UpdateTime(); });
    Application::onQuit().Add(this, [this] { UpdateTime(); });
}

AnalyticsGatherer::~AnalyticsGatherer() {
    // The handlers capture this, so they must be removed before the object is gone.
    Application::onPause().RemoveAll(this);
    Application::onFocus().RemoveAll(this);
    Application::onQuit().RemoveAll(this);
}

int64_t AnalyticsGatherer::Now() {
    return static_cast<int64_t>(std::floor(Application::utcNow()));
}

void AnalyticsGatherer::Resume() {
    _sessionStartTime = Now();
    _inForeground = true;
}

void AnalyticsGatherer::UpdateTime() {
    _sessionEndTime = Now();
    if (!_inForeground)
        return;
    int64_t* total = _onlineTime ? _onlineTime() : nullptr;
    // With no total loaded the period stays open, so a further notice without a Resume between
    // still counts from the same start.
    if (!total)
        return;
    _inForeground = false;
    *total += _sessionEndTime - _sessionStartTime;
    // The property carries the full total, so a report missed here is made up by the next one.
    if (FirebaseService* firebase = _firebase ? _firebase() : nullptr)
        firebase->SetUserProperty("online_time", std::to_string(*total));
}

} // namespace ostrabay
