#include "state/shortcut/Shortcut.h"

#include "home/stage/HomeStage.h"
#include "services/analytics/TrackingService.h"
#include "state/flow/GameManager.h"
#include "state/flow/Vozizod.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

namespace ostrabay {

GameConfig* Shortcut::Config() {
    const GameManager* game = GameManager::Find();
    return game ? game->Config() : nullptr;
}

GameController* Shortcut::Controller() {
    const GameManager* game = GameManager::Find();
    return game ? game->Controller() : nullptr;
}

AllQuestController* Shortcut::Quest() {
    GameController* controller = Controller();
    return controller && Progress::data() ? &controller->Quest() : nullptr;
}

AudioService* Shortcut::Audio() {
    const GameManager* game = GameManager::Find();
    return game ? game->Audio() : nullptr;
}

TimeManager* Shortcut::Time() {
    const GameManager* game = GameManager::Find();
    return game ? &game->Time() : nullptr;
}

UIManager* Shortcut::UI() {
    const GameManager* game = GameManager::Find();
    return game ? game->UI() : nullptr;
}

MAXAdService* Shortcut::MAXService() {
    const GameManager* game = GameManager::Find();
    const Vozizod* services = game ? game->Services() : nullptr;
    return services ? services->MAXService() : nullptr;
}

TrackingService* Shortcut::Tracking() {
    const GameManager* game = GameManager::Find();
    const Vozizod* services = game ? game->Services() : nullptr;
    return services ? services->Tracking() : nullptr;
}

FirebaseService* Shortcut::Firebase() {
    const TrackingService* tracking = Tracking();
    return tracking ? tracking->Firebase() : nullptr;
}

SingularService* Shortcut::Singular() {
    const TrackingService* tracking = Tracking();
    return tracking ? tracking->Singular() : nullptr;
}

AppsflyerService* Shortcut::Appsflyer() {
    const TrackingService* tracking = Tracking();
    return tracking ? tracking->Appsflyer() : nullptr;
}

const QuickBuild& Shortcut::BuildInfo() {
    return GameManager::BuildInfo();
}

class Inventory* Shortcut::Inventory() {
    ProgressData* data = Progress::data();
    return data ? &data->inventory() : nullptr;
}

class HomeStage* Shortcut::HomeStage() {
    return ostrabay::HomeStage::Find();
}

Task<Ref<class HomeStage>> Shortcut::GetHomeStage() {
    co_return Ref<class HomeStage>(ostrabay::HomeStage::Ensure());
}

} // namespace ostrabay
