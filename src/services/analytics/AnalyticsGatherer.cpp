#include "services/analytics/AnalyticsGatherer.h"

#include "engine/core/Application.h"
#include "services/analytics/FirebaseService.h"
#include "state/progress/AccountProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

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

void AnalyticsGatherer::Init() {
    FirebaseService* firebase = _firebase ? _firebase() : nullptr;
    ProgressData* data = Progress::data();
    if (!firebase || !data)
        return;
    if (!data->account.userId.empty())
        firebase->user_id();
    if (!data->account.userName.empty())
        firebase->user_name();
    if (data->account.TimeCreatedDate() > 0)
        firebase->device_id();
    for (void (FirebaseService::*property)() :
         {&FirebaseService::created_date, &FirebaseService::campaign_current, &FirebaseService::tower_current,
          &FirebaseService::iap_count, &FirebaseService::total_purchase, &FirebaseService::ad_count,
          &FirebaseService::account_level, &FirebaseService::stamina, &FirebaseService::hero_acquire,
          &FirebaseService::achieve_coin, &FirebaseService::spent_coin, &FirebaseService::achieve_gem,
          &FirebaseService::spent_gem, &FirebaseService::achieve_hero_ticket, &FirebaseService::spent_hero_ticket,
          &FirebaseService::achieve_equipment_key, &FirebaseService::spent_equipment_key})
        (firebase->*property)();
}

void AnalyticsGatherer::UpdateTime() {
    _sessionEndTime = Now();
    if (!_inForeground)
        return;
    int64_t* total = _onlineTime ? _onlineTime() : nullptr;
    if (!total)
        return;
    _inForeground = false;
    *total += _sessionEndTime - _sessionStartTime;
    if (FirebaseService* firebase = _firebase ? _firebase() : nullptr)
        firebase->SetUserProperty("online_time", std::to_string(*total));
}

} // namespace ostrabay
