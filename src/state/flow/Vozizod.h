// Owns the plain long-lived services of a run and sets them up in a fixed order: the save, tracking, purchases, ads and
// the update check, and the battle's start-up tables. Each outside service is its local form, so nothing leaves the
// machine.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace ostrabay {

class AnalyticsGatherer;
class AppUpdateService;
class GameConfig;
class LocalAdNetwork;
class LocalUpdateCheck;
class MAXAdService;
class PurchaseService;
class TrackingService;

class Vozizod : public Component {
public:
    // The file of analytics and attribution records, in the data folder.
    static constexpr const char* ReportsFile = "reports.jsonl";

    Vozizod();
    ~Vozizod() override;

    void Setup();
    // The models built from the save: the gear registry and the teams' stats. Again after a reload.
    static void SetupProgressModels(const GameConfig& config);

    // Null until `Setup`.
    TrackingService* Tracking() const { return _trackingService.get(); }
    MAXAdService* MAXService() const { return _maxService.get(); }
    PurchaseService* Purchase() const { return _purchase.get(); }
    LocalAdNetwork* AdNetwork() const { return _adNetwork.get(); }
    AnalyticsGatherer* Gatherer() const { return _analyticsGatherer.get(); }

private:
    void SetupOnline();

    std::unique_ptr<TrackingService> _trackingService;
    std::unique_ptr<PurchaseService> _purchase;
    std::unique_ptr<LocalAdNetwork> _adNetwork;
    std::unique_ptr<MAXAdService> _maxService;
    std::unique_ptr<LocalUpdateCheck> _updateCheck;
    std::unique_ptr<AppUpdateService> _updateService;
    std::unique_ptr<AnalyticsGatherer> _analyticsGatherer;

    FIELDS(Vozizod)
};

} // namespace ostrabay
