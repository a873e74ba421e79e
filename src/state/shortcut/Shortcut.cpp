/*
 * Reaches the long-lived owners by walking from a root at each call, without caching a pointer of
 * its own. GameManager::Ins() leads to the configuration, hub, audio, time and services, while the
 * shared LiveOwners leads to the UI, claim effect, battlefield and home stage. The inventory comes
 * from Progress. A pointer lookup turns a missing step into null, so callers check the result and
 * ask again rather than keep it.
 */
#include "state/shortcut/Shortcut.h"
#include "tutorial/Tutorial.h"

#include "battle/field/Battlefield.h"
#include "battle/hud/BattleWindow.h"
#include "battle/island/Island.h"
#include "commanders/gear/GearController.h"
#include "home/noti/NotiWindow.h"
#include "home/stage/HomeStage.h"
#include "services/analytics/TrackingService.h"
#include "state/flow/GameManager.h"
#include "state/flow/Vozizod.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/LiveOwners.h"
#include "ui/effects/UIEffectClaim.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

GameConfig* Shortcut::Config() {
    const GameManager* game = GameManager::Ins();
    return game ? game->Config() : nullptr;
}

GameController* Shortcut::Controller() {
    const GameManager* game = GameManager::Ins();
    return game ? game->Controller() : nullptr;
}

AllQuestController* Shortcut::Quest() {
    GameController* controller = Controller();
    // The hub hands out a reference, so null here means that the hub itself is missing.
    return controller ? &controller->Quest() : nullptr;
}

CampaignController* Shortcut::Campaign() {
    GameController* controller = Controller();
    return controller ? &controller->Campaign() : nullptr;
}

AudioService* Shortcut::Audio() {
    const GameManager* game = GameManager::Ins();
    return game ? game->Audio() : nullptr;
}

TimeManager* Shortcut::Time() {
    const GameManager* game = GameManager::Ins();
    return game ? &game->Time() : nullptr;
}

// The registry is per-run state, so that `GearController::Reset` and each new run start it afresh.
GearController& Shortcut::Gear() {
    // The shared slot owns the registry, so a reference returned earlier dangles once the slot is
    // emptied or refilled. Ask again instead of storing it.
    std::unique_ptr<GearController>& registry = Shared<std::unique_ptr<GearController>>();
    if (!registry)
        registry = std::make_unique<GearController>();
    return *registry;
}

UIManager* Shortcut::UI() {
    // FindShared can give null, so the registry is checked before its slot is read.
    const LiveOwners* live = FindShared<LiveOwners>();
    return live ? live->ui.get() : nullptr;
}

Tutorial* Shortcut::Tutorial() {
    const GameManager* game = GameManager::Ins();
    // The word "class" is needed: inside this function plain Tutorial names the member function,
    // which hides the type. Inventory, Battlefield, BattleWindow and HomeStage share their names
    // with types in the same way.
    return game ? game->node().GetComponent<class Tutorial>() : nullptr;
}

NotiWindow* Shortcut::Noti() {
    UIManager* ui = UI();
    Window* window = ui ? ui->notiWindow() : nullptr;
    // A window of another type also comes back as null, so null does not prove that the UI has no
    // such window.
    return window ? dynamic_cast<NotiWindow*>(window) : nullptr;
}

UIEffectClaim* Shortcut::EffectClaim() {
    const LiveOwners* live = FindShared<LiveOwners>();
    return live ? live->effectClaim.get() : nullptr;
}

MAXAdService* Shortcut::MAXService() {
    const GameManager* game = GameManager::Ins();
    const Vozizod* services = game ? game->Services() : nullptr;
    return services ? services->MAXService() : nullptr;
}

PurchaseService* Shortcut::Purchase() {
    const GameManager* game = GameManager::Ins();
    const Vozizod* services = game ? game->Services() : nullptr;
    return services ? services->Purchase() : nullptr;
}

TrackingService* Shortcut::Tracking() {
    const GameManager* game = GameManager::Ins();
    const Vozizod* services = game ? game->Services() : nullptr;
    return services ? services->Tracking() : nullptr;
}

FirebaseService* Shortcut::Firebase() {
    // Goes through the tracking service, so a missing game manager, service holder or tracking
    // service gives null as well.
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
    // Depends on the progress data and not on the game manager, so either can be there without the
    // other.
    ProgressData* data = Progress::data();
    return data ? &data->inventory() : nullptr;
}

class Battlefield* Shortcut::Battlefield() {
    const LiveOwners* live = FindShared<LiveOwners>();
    return live ? live->battlefield.get() : nullptr;
}

Roguelike::RoguelikeBattle* Shortcut::RoguelikeBattle() {
    const class Battlefield* battlefield = Battlefield();
    return battlefield ? battlefield->RoguelikeBattle() : nullptr;
}

class BattleWindow* Shortcut::BattleWindow() {
    UIManager* ui = UI();
    // Qualified because the unqualified name would find this member function instead of the window
    // type.
    return ui ? ui->GetWindow<ostrabay::BattleWindow>(WindowID::Battle) : nullptr;
}

class HomeStage* Shortcut::HomeStage() {
    const LiveOwners* live = FindShared<LiveOwners>();
    return live ? live->homeStage.get() : nullptr;
}

Task<Ref<class HomeStage>> Shortcut::GetHomeStage() {
    // Unlike HomeStage(), which only reads the registered stage, this calls Ensure and so may
    // create one. Check the awaited Ref before use.
    co_return Ref<class HomeStage>(ostrabay::HomeStage::Ensure());
}

} // namespace ostrabay
