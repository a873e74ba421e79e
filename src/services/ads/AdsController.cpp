/*
 * Lets a placement play a rewarded video while its saved view count is below the configured limit
 * and the clock is synced. `ShowAds` tests that gate, parks the caller's callback and starts the
 * video; on completion the view is counted, the change reported, listeners refreshed and only then
 * the callback run. `Init` has to come first, because without a config the gate stays shut.
 */
#include "services/ads/AdsController.h"

#include "data/services/AdsConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "foundation/events/EventDispatcher.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/UserData.h"

namespace ostrabay {

void AdsController::Init(const AdsConfig* config, AdsType adsType) {
    _config = config;
    _counter = adsType;
    UserData(); // The save holds the counter from the gate's making on.
}

ValueUserData* AdsController::UserData() const {
    ProgressData* data = Progress::data();
    return data ? &data->GetAds(_counter) : nullptr;
}

AdsType AdsController::adsType() const {
    return _config ? _config->adsType : AdsType::None;
}

bool AdsController::CanShowAds() const {
    const ValueUserData* views = UserData();
    // With a limit of 3, saved counts 0, 1 and 2 pass and 3 is refused.
    return _config && views && views->value < _config->limit && Progress::IsSyncedTime();
}

void AdsController::ShowAds(std::function<void()> showAdsComplete, bool canShowNoti) {
    if (!CanShowAds()) {
        if (canShowNoti)
            GameUtils::ShowNotification("noti/ads_limit");
        return;
    }
    _showAdsComplete = std::move(showAdsComplete);
    // The id is captured as a plain value, so the lambda can look the controller up before
    // touching any member; one destroyed during the video is skipped.
    GameUtils::ShowAds(_config->adsType, [this, id = objectId()] {
        if (Object::Find(id))
            OnShowAdsComplete();
    });
}

void AdsController::OnShowAdsComplete() {
    if (ValueUserData* views = UserData())
        ++views->value;
    Progress::OnDataChanged(EventID::None);
    OnRefresh();
    if (_showAdsComplete)
        _showAdsComplete();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

void AdsController::Reset() {
    if (ValueUserData* views = UserData())
        views->value = 0;
}

std::string AdsController::GetLimit() const {
    const int limit = _config ? _config->limit : 0;
    const ValueUserData* views = UserData();
    return TermHelper::Limit(views ? views->value : 0, limit);
}

} // namespace ostrabay
