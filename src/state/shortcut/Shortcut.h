// One-line ways to the long-lived owners, read afresh at each call from the live game manager: null while that owner,
// or the game manager itself, does not exist.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace ostrabay {

class AllQuestController;
class AppsflyerService;
class AudioService;
class BattleWindow;
class Battlefield;
namespace Roguelike {
class RoguelikeBattle;
}
class CampaignController;
class FirebaseService;
class GameConfig;
class GameController;
class GearController;
class HomeStage;
class Inventory;
class MAXAdService;
class NotiWindow;
class PurchaseService;
class SingularService;
class TimeManager;
class TrackingService;
class Tutorial;
class UIEffectClaim;
class UIManager;
struct QuickBuild;

class Shortcut {
public:
    static GameConfig* Config();
    // The current hub: read it again at each use, since adopting a cloud copy replaces it.
    static GameController* Controller();
    // The current hub's quests and campaign.
    static AllQuestController* Quest();
    static CampaignController* Campaign();
    // The hub's gear and commander registry, made on first use.
    static GearController& Gear();
    static AudioService* Audio();
    static TimeManager* Time();
    static UIManager* UI();
    static NotiWindow* Noti();
    // The tutorial controller, on the game manager's node.
    static class Tutorial* Tutorial();
    static UIEffectClaim* EffectClaim();
    static MAXAdService* MAXService();
    static PurchaseService* Purchase();
    static TrackingService* Tracking();
    static FirebaseService* Firebase();
    static SingularService* Singular();
    static AppsflyerService* Appsflyer();
    static const QuickBuild& BuildInfo();
    static class Inventory* Inventory();
    // The battle on the field and its HUD, shown or not; null outside a battle.
    static class Battlefield* Battlefield();
    static class BattleWindow* BattleWindow();
    // The roguelike run controller; it lives as long as the battlefield.
    static Roguelike::RoguelikeBattle* RoguelikeBattle();
    // The home stage, or null while it is not made.
    static class HomeStage* HomeStage();
    // The home stage, made when it is missing; null outside the home state.
    static Task<Ref<class HomeStage>> GetHomeStage();
};

} // namespace ostrabay
