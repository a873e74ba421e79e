/*
 * Starts the three reporting services in a fixed order and passes revenue on to those that exist.
 * Setup works out test mode once and hands it to each service, and the later calls test each
 * pointer, so they may come at any time.
 */
#include "services/analytics/TrackingService.h"

#include "engine/core/Enum.h"

#include <algorithm>

namespace ostrabay {

bool TrackingSettings::IsTestMode() const {
    if (buildIsDebug || runIsDebug || setupIsTest || accountIsTester)
        return true;
    // The empty id is ruled out first, so a run without a user is never matched against an empty
    // entry in the list.
    return !userId.empty() && std::ranges::find(userIgnoreTracking, userId) != userIgnoreTracking.end();
}

Task<> TrackingService::Setup() {
    const bool isTest = _settings.IsTestMode();
    _firebase = std::make_unique<FirebaseService>(_sink);
    // In a debug build with onEnableTracking set, Firebase gets false and runs live, while the
    // other two still get true.
    co_await _firebase->Setup(_settings.onEnableTracking ? false : isTest);
    _singular = std::make_unique<SingularService>(_sink);
    co_await _singular->Setup(isTest);
    _appsflyer = std::make_unique<AppsflyerService>(_sink, _settings.appsflyerDevKey, _settings.appsflyerAppId,
                                                    _settings.deviceId);
    co_await _appsflyer->Setup(isTest);
}

void TrackingService::SetIsTestTracking() {
    if (_firebase)
        _firebase->SetIsDebug(true);
    if (_singular)
        _singular->SetIsTest(true);
    if (_appsflyer)
        _appsflyer->SetIsTest(true);
}

void TrackingService::AdRevenue(const ImpressionData& impression) {
    if (_firebase)
        _firebase->ad_revenue_sdk(impression.AdPlacement, impression.Revenue,
                                  std::string(EnumName(impression.AdFormat)), impression.AdNetwork);
    if (_singular)
        _singular->AdRevenue(impression);
    if (_appsflyer)
        _appsflyer->AdRevenue(impression);
}

void TrackingService::IAPRevenue(const PurchaseChannel::Receipt& product) {
    // Free products, with a price of 0, are not revenue.
    if (product.price <= 0)
        return;
    if (_singular)
        _singular->IAPRevenue(product);
    if (_appsflyer)
        _appsflyer->IAPRevenue(product);
}

} // namespace ostrabay
