#include "online/cloud/GameLogin.h"

#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "online/cloud/CloudSaveController.h"
#include "online/cloud/SaveLoadCloud.h"
#include "online/config/GameRemoteConfig.h"
#include "online/giftcode/GiftCodeController.h"
#include "online/leaderboard/BaseLeaderBoard.h"
#include "online/leaderboard/LeaderboardController.h"
#include "online/moderation/ModerationBoards.h"
#include "online/operator/OperatorTools.h"
#include "online/server/ServerController.h"
#include "platform/SettingsFile.h"
#include "platform/documents/DocumentStore.h"
#include "platform/documents/RealmSettings.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <fstream>
#include <random>

#include <pwd.h>
#include <unistd.h>

namespace ostrabay {
namespace {

constexpr const char* SeedFile = "online/RealmSeed.json";
constexpr std::string_view RealmUnreachable = "noti/realm_unreachable";
constexpr int ProfileIdBytes = 12;

std::string SystemUserName() {
    if (const passwd* user = getpwuid(getuid()); user && user->pw_name && *user->pw_name)
        return user->pw_name;
    const char* name = std::getenv("USER");
    return name ? name : "";
}

std::string NewProfileId() {
    // A run on the virtual clock plays the same game every time: its profile is always the same one.
    if (Application::isClockVirtual())
        return "p000000000000000000000001";
    std::random_device device;
    constexpr std::string_view digits = "0123456789abcdef";
    std::string id = "p";
    for (int index = 0; index < ProfileIdBytes; ++index) {
        const unsigned byte = device() & 0xff;
        id += digits[byte >> 4];
        id += digits[byte & 15];
    }
    return id;
}

// The profile's stable id, made once and kept beside the save, not in it.
std::string ProfileId(const std::filesystem::path& directory) {
    if (directory.empty())
        return NewProfileId();
    const std::filesystem::path file = directory / GameLogin::ProfileFile;
    try {
        if (const std::optional<SettingsFile> profile = SettingsFile::Read(file)) {
            if (const Json* id = profile->Member("id", Json::Kind::String, "a text"); id && IsDocumentName(id->text))
                return id->text;
            Log::Error("{0}: no usable \"id\"; a new profile id is made", file.filename().string());
        }
    } catch (const std::exception& error) {
        Log::Error("{0}; a new profile id is made", error.what());
    }
    // A damaged profile is kept for a person to look at: it may name the id that the player's cloud copy goes by.
    std::error_code kept;
    if (std::filesystem::exists(file, kept))
        std::filesystem::copy_file(file, file.string() + ".damaged", std::filesystem::copy_options::overwrite_existing,
                                   kept);
    if (kept)
        Log::Error("{0}: the damaged profile could not be kept: {1}", file.filename().string(), kept.message());
    const std::string id = NewProfileId();
    std::ofstream(file) << Json::MakeObject({{"id", id}}).Dump(4) << "\n";
    return id;
}

} // namespace

GameLogin::GameLogin()
    : _saveLoad(std::make_unique<SaveLoadCloud>()), _giftCode(std::make_unique<GiftCodeController>()),
      _operator(std::make_unique<OperatorController>()), _power(std::make_unique<PowerLeaderBoard>()),
      _tower(std::make_unique<TowerLeaderBoard>()), _rogueLike(std::make_unique<RogueLikeLeaderBoard>()),
      _banUser(std::make_unique<BanUserBoard>()), _reportHack(std::make_unique<ReportHackBoard>()),
      _server(std::make_unique<ServerController>()), _remoteConfig(std::make_unique<GameRemoteConfig>()),
      _cloudSave(std::make_unique<CloudSaveController>()), _rankings(std::make_unique<LeaderboardController>()),
      _operators(std::make_unique<OperatorTools>()) {}

// The stores go before the realm whose thread their last reads may still wait on.
GameLogin::~GameLogin() = default;

void GameLogin::ReportUnreachable() {
    if (_unreachableReported)
        return;
    _unreachableReported = true;
    Log::Warning("The realm cannot be reached: the game plays on without its online services");
    GameUtils::ShowNotification(RealmUnreachable);
}

Task<> GameLogin::Init(std::filesystem::path dataDirectory) {
    std::unique_ptr<DocumentStore> realm;
    try {
        realm = RealmSettings::Load(dataDirectory).Open(dataDirectory);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
    co_await UseRealm(std::move(realm), std::move(dataDirectory));
}

Task<> GameLogin::UseRealm(std::unique_ptr<DocumentStore> realm, std::filesystem::path dataDirectory) {
    _realm = std::move(realm);
    if (!_realm) {
        Log::Info("Cannot login == fail");
        ReportUnreachable();
        co_return;
    }
    if (_realm->Kind() == "local")
        co_await SeedLocalRealm();
    co_await LoginWithRealm(std::move(dataDirectory));
}

Task<> GameLogin::SeedLocalRealm() {
    if (!Content::Exists(SeedFile))
        co_return;
    const Json seed = Json::Parse(Content::Read(SeedFile), SeedFile);
    for (std::size_t index = 0; index < seed.keys.size(); ++index) {
        const std::string& path = seed.keys[index];
        const std::size_t slash = path.find('/');
        const DocumentResult seeded =
            co_await _realm->Seed(path.substr(0, slash), path.substr(slash + 1), seed.items[index].Dump());
        if (!seeded.found()) {
            Log::Warning("The local realm could not be set up: {0}", seeded.error);
            co_return;
        }
    }
}

Task<> GameLogin::LoginWithRealm(std::filesystem::path dataDirectory) {
    std::string id;
    if (_realm->Kind() == "local")
        id = ProfileId(dataDirectory);
    else {
        // The first read connects; the server then says which role this is. A sign-in that fails is tried once more,
        // as a player who was not signed in at once signs in by hand.
        for (int attempt = 0; attempt < 2 && id.empty(); ++attempt) {
            if (attempt > 0)
                Log::Info("The first sign-in failed: signing in again");
            co_await _realm->Get("operators", "operator");
            id = _realm->Identity();
        }
    }
    const std::string name = SystemUserName();
    if (id.empty()) {
        Log::Info("Cannot login == fail");
        ReportUnreachable();
        co_return;
    }
    Log::Info("Login Success: {0} - {1}", id, name);
    // The account's name stays the one the player chooses: a login's name is no name for the boards.
    if (ProgressData* data = Progress::data(); data && data->account.userId.empty())
        data->account.userId = id;
    _userInfo = LoginUserInfo{id, name, ""};
    UserLoginSucceeded(*_userInfo);
    Progress::OnDataChanged();
}

} // namespace ostrabay
