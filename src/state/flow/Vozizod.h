// Owns the plain long-lived services of a run and sets them up in a fixed order: the save, tracking, ads and the
// update check. Each outside service is its local form, so nothing leaves the machine.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace ostrabay {

class AppUpdateService;
class LocalAdNetwork;
class LocalUpdateCheck;
class MAXAdService;
class ReportFile;
class TrackingService;

class Vozizod : public Component {
public:
    // The file of analytics and attribution records, in the data folder.
    static constexpr const char* ReportsFile = "reports.jsonl";

    Vozizod();
    ~Vozizod() override;

    void Setup();

    // Null until `Setup`.
    TrackingService* Tracking() const { return _trackingService.get(); }
    MAXAdService* MAXService() const { return _maxService.get(); }
    LocalAdNetwork* AdNetwork() const { return _adNetwork.get(); }

private:
    std::unique_ptr<ReportFile> _reports;
    std::unique_ptr<TrackingService> _trackingService;
    std::unique_ptr<LocalAdNetwork> _adNetwork;
    std::unique_ptr<MAXAdService> _maxService;
    std::unique_ptr<LocalUpdateCheck> _updateCheck;
    std::unique_ptr<AppUpdateService> _updateService;

    FIELDS(Vozizod)
};

} // namespace ostrabay
