// Owns the reporting services and decides at start-up whether this run reports at all. A report that comes before a
// service exists, or after its start failed, is dropped.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/FirebaseService.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

// What decides test mode, gathered by the start-up.
struct TrackingSettings {
    bool buildIsDebug = false;
    bool runIsDebug = false;
    bool setupIsTest = false;
    bool accountIsTester = false;
    std::string userId;
    std::vector<std::string> userIgnoreTracking;
    // Analytics run live even in test mode.
    bool onEnableTracking = false;
    // Settings of the attribution service.
    std::string appsflyerDevKey;
    std::string appsflyerAppId;
    std::string deviceId;

    bool IsTestMode() const;
};

class TrackingService : public Object {
public:
    TrackingService(ReportSink& sink, TrackingSettings settings) : _sink(&sink), _settings(std::move(settings)) {}

    // Firebase, then Singular, then AppsFlyer; a failing start ends the set-up there, with its error.
    Task<> Setup();

    FirebaseService* Firebase() const { return _firebase.get(); }
    SingularService* Singular() const { return _singular.get(); }
    AppsflyerService* Appsflyer() const { return _appsflyer.get(); }

    // Silences every service for the rest of the run.
    void SetIsTestTracking();

    // One ad impression, to every service that exists.
    void AdRevenue(const ImpressionData& impression);

private:
    ReportSink* _sink;
    TrackingSettings _settings;
    std::unique_ptr<FirebaseService> _firebase;
    std::unique_ptr<SingularService> _singular;
    std::unique_ptr<AppsflyerService> _appsflyer;
};

} // namespace ostrabay
