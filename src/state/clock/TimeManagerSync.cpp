#include "foundation/events/EventDispatcher.h"
#include "online/time/InternetTime.h"
#include "state/clock/TimeManager.h"

namespace ostrabay {

Task<> TimeManager::SyncTime() {
    const ServerResponse<DateTime> network = co_await InternetTime::GetNetworkTimeAsync();
    if (IsSyncedTimeWithServer())
        co_return;
    if (network.isSuccess()) {
        CompleteSync(*network.data);
        co_return;
    }
    const ServerResponse<DateTime> service = co_await InternetTime::GetTimeFromAPI();
    if (service.isSuccess())
        CompleteSync(*service.data);
}

// A fallback that another sync beat still announces itself, so that whoever waits for a sync hears of it.
void TimeManager::CompleteSync(DateTime serverTime) {
    Setup(serverTime, true);
    EventDispatcher::PostEvent(EventID::SyncTimeSuccess);
    if (_onSynced)
        _onSynced();
}

} // namespace ostrabay
