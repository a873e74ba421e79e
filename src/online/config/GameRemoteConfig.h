// The live settings of the game: the shipped defaults (content/online/RemoteConfigDefaults.json), over which the
// fetched values lie, from remote-config.json in the data folder or else the realm's config/remote document. One
// fetch a run, again only after one failed. A test mode reads every value from the game set-up's test map.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace ostrabay {

struct NewVersion {
    std::string Version = "1.0.0";
    int VersionCode = 10000;

    FIELDS(NewVersion, Version, VersionCode)
};

class GameRemoteConfig : public Object {
public:
    static constexpr const char* LiveFile = "remote-config.json";
    // The shipped values, unless the game set-up names others.
    static constexpr const char* DefaultsFile = "online/RemoteConfigDefaults.json";
    static constexpr const char* EventsKey = "events";
    static constexpr const char* IsTurnRate14Star = "is_turn_rate_1_4_star";
    static constexpr const char* EnableGiftCode = "enable_gift_code";
    static constexpr const char* NewVersionKey = "new_version";
    static constexpr const char* AutoBan = "auto_ban";
    static constexpr const char* EnableRanking = "enable_ranking";

    // Where the calendar of events goes, each time it is loaded: whether it was fetched, and its text.
    std::function<void(bool isSyncData, const std::string& events)> onEvents;

    // Reads the defaults and the test map and starts the first fetch.
    void Init(std::filesystem::path dataDirectory);
    Task<> FetchRemoteConfig();
    // Fetches again while nothing is synced; offline, says so only with `showNoti`.
    void CheckAndSyncData(bool showNoti);

    bool IsSyncData() const { return _isSyncData; }
    bool IsSyncing() const { return _isSyncing; }

    std::pair<bool, std::string> GetStringValue(const std::string& key) const;
    std::pair<bool, bool> GetBoolValue(const std::string& key) const;
    std::pair<bool, double> GetFloatValue(const std::string& key) const;
    std::pair<bool, std::int64_t> GetLongValue(const std::string& key) const;

    std::pair<bool, bool> GetIsTurnRate14Star() const { return GetBoolValue(IsTurnRate14Star); }
    std::pair<bool, bool> GetEnableGiftCode() const { return GetBoolValue(EnableGiftCode); }
    std::pair<bool, NewVersion> GetNewVersion() const;
    // Whether the named version is later than a build of `versionCode`.
    bool IsNewerThan(int versionCode) const { return GetNewVersion().second.VersionCode > versionCode; }
    // Synced and "auto_ban" true.
    bool TurnOnAutoBan() const;
    // The value alone: before a fetch, the default.
    bool GetEnableRanking() const { return GetBoolValue(EnableRanking).second; }

private:
    // A value as text: a string as it is, anything else as its JSON.
    std::optional<std::string> Value(const std::string& key) const;
    void Activate(std::map<std::string, Json> live);

    std::filesystem::path _dataDirectory;
    std::map<std::string, Json> _defaults;
    std::map<std::string, Json> _live;
    std::optional<std::map<std::string, Json>> _mapEditor;
    bool _isSyncData = false;
    bool _isSyncing = false;
};

} // namespace ostrabay
