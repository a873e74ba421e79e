// One-line ways to the long-lived owners, read afresh at each call from the live game manager: null while that owner,
// or the game manager itself, does not exist.
#pragma once

namespace ostrabay {

class AppsflyerService;
class FirebaseService;
class GameConfig;
class Inventory;
class MAXAdService;
class SingularService;
class TimeManager;
class TrackingService;
class UIManager;
struct QuickBuild;

class Shortcut {
public:
    static GameConfig* Config();
    static TimeManager* Time();
    static UIManager* UI();
    static MAXAdService* MAXService();
    static TrackingService* Tracking();
    static FirebaseService* Firebase();
    static SingularService* Singular();
    static AppsflyerService* Appsflyer();
    static const QuickBuild& BuildInfo();
    static class Inventory* Inventory();
};

} // namespace ostrabay
