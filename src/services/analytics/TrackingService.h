// Owns the reporting services and decides at start-up whether this run reports at all. A report that comes before a
// service exists, or after its start failed, is dropped.
#pragma once

#include "data/ids/ModeID.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/FirebaseService.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

class BattleInfo;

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
    // The services it starts share its sink, and keep it while any of them is there.
    TrackingService(std::shared_ptr<ReportSink> sink, TrackingSettings settings)
        : _sink(std::move(sink)), _settings(std::move(settings)) {}

    // Firebase, then Singular, then AppsFlyer; a failing start ends the set-up there, with its error.
    Task<> Setup();

    FirebaseService* Firebase() const { return _firebase.get(); }
    SingularService* Singular() const { return _singular.get(); }
    AppsflyerService* Appsflyer() const { return _appsflyer.get(); }

    // Silences every service for the rest of the run.
    void SetIsTestTracking();

    // One ad impression, to every service that exists.
    void AdRevenue(const ImpressionData& impression);
    // A completed purchase that cost something, to the attribution services.
    void IAPRevenue(const PurchaseChannel::Receipt& product);

    // A battle begins: its stage and the play count go out. Chapter and stage count from 0 here.
    void stage_start(const BattleInfo& battleInfo);
    void stage_start(ModeID gameMode, LevelDifficulty difficulty, int chapterId, int stageId, DungeonType dungeonType);
    // One line for each commander of the lineup: stats, level and the gear worn.
    void battle_info(const BattleInfo& battleInfo);
    // The win or lose window opens, before the result is recorded in the progress.
    void TrackingStageEnd(const BattleInfo& battleInfo, bool isWin, bool isRevived);
    // The analytics half of a stage end; `result` is "1" won, "0" lost or "2" left from the pause window.
    void TrackingStageFireBase(const BattleInfo& battleInfo, const std::string& result, bool isRevived);

private:
    std::shared_ptr<ReportSink> _sink;
    TrackingSettings _settings;
    std::unique_ptr<FirebaseService> _firebase;
    std::unique_ptr<SingularService> _singular;
    std::unique_ptr<AppsflyerService> _appsflyer;
};

} // namespace ostrabay
