// Everything online that belongs to the run: the realm, the signed-in player and one of each cloud store, whose caches
// outlive a cloud reload of the progress. On this machine's realm the player is a profile (a stable id kept outside
// the save, in profile.json, and the system user's name); on a server it is the login role.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ostrabay {

class BanUserBoard;
class CloudSaveController;
class DocumentStore;
class GameRemoteConfig;
class GiftCodeController;
class LeaderboardController;
class OperatorController;
class OperatorTools;
class PowerLeaderBoard;
class ReportHackBoard;
class RogueLikeLeaderBoard;
class SaveLoadCloud;
class ServerController;
class TowerLeaderBoard;

struct LoginUserInfo {
    std::string UserId;
    std::string UserName;
    std::string Account; // Always empty.

    std::string GetLog() const { return UserId + " - " + UserName + " - " + Account; }
};

// The run's one is `Shared<GameLogin>()`.
class GameLogin : public Object {
public:
    static constexpr const char* ProfileFile = "profile.json";

    GameLogin();
    ~GameLogin() override;

    // Opens the realm that the data folder's settings name, seeds a local one, and signs in. Done when signed in or
    // refused; a realm that cannot be reached leaves the player signed out for the run, said once.
    Task<> Init(std::filesystem::path dataDirectory);
    // Signs in on a realm made elsewhere (tests, tools).
    Task<> UseRealm(std::unique_ptr<DocumentStore> realm, std::filesystem::path dataDirectory);

    DocumentStore* Realm() const { return _realm.get(); }
    // Null until a sign-in succeeds.
    const std::optional<LoginUserInfo>& UserInfo() const { return _userInfo; }
    // Raised once a sign-in succeeds; later subscribers are not called for it.
    Signal<const LoginUserInfo&> UserLoginSucceeded;

    // Tells the player once a run that the realm cannot be reached; the game plays on.
    void ReportUnreachable();
    bool IsUnreachableReported() const { return _unreachableReported; }

    SaveLoadCloud& SaveLoad() { return *_saveLoad; }
    GiftCodeController& GiftCode() { return *_giftCode; }
    OperatorController& Operator() { return *_operator; }
    PowerLeaderBoard& Power() { return *_power; }
    TowerLeaderBoard& Tower() { return *_tower; }
    RogueLikeLeaderBoard& RogueLike() { return *_rogueLike; }
    BanUserBoard& BanUser() { return *_banUser; }
    ReportHackBoard& ReportHack() { return *_reportHack; }
    ServerController& Server() { return *_server; }
    GameRemoteConfig& RemoteConfig() { return *_remoteConfig; }
    CloudSaveController& CloudSave() { return *_cloudSave; }
    LeaderboardController& Rankings() { return *_rankings; }
    OperatorTools& Operators() { return *_operators; }

private:
    Task<> LoginWithRealm(std::filesystem::path dataDirectory);
    Task<> SeedLocalRealm();

    std::unique_ptr<DocumentStore> _realm;
    std::optional<LoginUserInfo> _userInfo;
    bool _unreachableReported = false;

    std::unique_ptr<SaveLoadCloud> _saveLoad;
    std::unique_ptr<GiftCodeController> _giftCode;
    std::unique_ptr<OperatorController> _operator;
    std::unique_ptr<PowerLeaderBoard> _power;
    std::unique_ptr<TowerLeaderBoard> _tower;
    std::unique_ptr<RogueLikeLeaderBoard> _rogueLike;
    std::unique_ptr<BanUserBoard> _banUser;
    std::unique_ptr<ReportHackBoard> _reportHack;
    std::unique_ptr<ServerController> _server;
    std::unique_ptr<GameRemoteConfig> _remoteConfig;
    std::unique_ptr<CloudSaveController> _cloudSave;
    std::unique_ptr<LeaderboardController> _rankings;
    std::unique_ptr<OperatorTools> _operators;
};

} // namespace ostrabay
