#pragma once

#include "data/ids/FeatureType.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

class Node;

// What the game above the configs does for GameSetup; app fills it at start-up.
struct GameSetupHooks {
    std::function<void()> markTester;                        // Sets the saved account's tester flag.
    std::function<void()> setTrackingTest;                   // Stops the trackers sending.
    std::function<void(const std::string& address)> openUrl; // Without one, the system browser opens it.
    std::string applicationId;                               // Completes the store page's address.
    std::function<void()> openDebugWindow; // The window manager's, once it is set up: builds the debug window.
};

// The switches and identifiers of a build, read from config/GameSetup.json, and the run's tester and operator modes.
// Codes, keys and user ids are settings: nothing here writes them to the log, and an empty one matches nothing. Use
// Shared<GameSetup>().
class GameSetup {
public:
    static constexpr char File[] = "config/GameSetup.json";

    // Reads the build's values; without the file every switch is off and every code empty.
    void Load();
    GameSetupHooks hooks;

    const std::string& ExtensionAuth() const { return extensionAuth; }
    bool TurnOffAutoShowPopup() const { return turnOffAutoShowPopup; }
    bool IsTestRemoteConfig() const { return isTestRemoteConfig; }
    const std::string& AppsflyerAppId() const { return appsflyerAndroidAppId; }
    const std::string& AppsflyerDevKey() const { return appsflyerDevKey; }
    const std::vector<std::string>& UserOpenCheat() const { return userOpenCheat; }
    const std::vector<std::string>& UserIgnoreTracking() const { return userIgnoreTracking; }

    // The codes that open the operator and tester tools, from the data folder's settings (they are not the build's).
    void SetAccessCodes(std::string operatorCode, std::string cheatCode);
    // Whether an entered gift code is one of the access codes; it is upper-cased first.
    bool IsAccessCode(std::string_view enteredCode) const;
    bool IsUserOpenCheat(std::string_view userId) const;
    bool IsUserIgnoreTracking(std::string_view userId) const;

    // The texts of the remote-config test map and defaults; empty when the build names none.
    std::string RemoteConfigText() const;
    std::string RemoteConfigDefaultText() const;

    // Tester mode, or a build marked for debugging.
    bool IsDebug() const;
    // Tester mode stays on for the run, and the debug objects show, whatever fails while showing them.
    void TurnOnDebug();
    void SetIsTestTracking();

    // Only the build's own addresses, and only web addresses, are opened; a button whose address the build does not
    // name stays hidden.
    void OpenDiscordLink() const;
    void OpenStoreLink() const;
    void OpenFacebookLink() const;
    bool HasDiscordLink() const;
    bool HasStoreLink() const;
    bool HasFacebookLink() const;

    std::vector<Ref<Node>> EnableOnDebugs;
    std::vector<Ref<Node>> EnableOnMobileDebugs;
    bool IsShowHero = false; // While the home window shows its heroes tab.
    bool IsOperator = false;
    bool IsTest = false;
    std::vector<FeatureType> features; // Unlocks still to be announced, oldest first.

private:
    void OpenLink(const std::string& address) const;

    std::string extensionAuth; // Added to the user id of an anonymous sign-in.
    bool turnOffAutoShowPopup = false;
    bool isTestRemoteConfig = false;
    std::string remoteConfig; // Content paths of JSON objects.
    std::string remoteConfigDefault;
    std::string appsflyerAndroidAppId;
    std::string appsflyerDevKey;
    std::string openOperatorCode;
    std::string openCheatCode;
    std::vector<std::string> userOpenCheat;
    std::vector<std::string> userIgnoreTracking;
    std::string discordLink;
    std::string googlePlayLink; // Followed by the application's id.
    std::string facebookLink;

    FIELDS(GameSetup, extensionAuth, turnOffAutoShowPopup, isTestRemoteConfig, remoteConfig, remoteConfigDefault,
           appsflyerAndroidAppId, appsflyerDevKey, openOperatorCode, openCheatCode, userOpenCheat, userIgnoreTracking,
           discordLink, googlePlayLink, facebookLink)
};

} // namespace ostrabay
