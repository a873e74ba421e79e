/*
 * Answers the game's questions about its live settings from up to three maps: a test map, the
 * fetched values and the defaults. Init fills the first and last and starts a fetch; a fetch that
 * succeeds passes through Activate, which replaces the live map, marks the data as synced and
 * tells the listeners. The typed getters all go through Value, so they share one lookup order.
 * Most results pair the value with the synced flag, letting a caller see whether a fetch has come
 * in.
 */
#include "online/config/GameRemoteConfig.h"

#include "data/setup/GameSetup.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "online/cloud/GameLogin.h"
#include "platform/SettingsFile.h"
#include "platform/documents/DocumentStore.h"
#include "state/helpers/OnlineChecks.h"

#include <algorithm>
#include <charconv>

namespace ostrabay {
namespace {

constexpr std::string_view ConnectInternet = "noti/connect_internet";

std::map<std::string, Json> ObjectMembers(const Json& object) {
    std::map<std::string, Json> members;
    // The keys and items are parallel lists; if a key comes twice, the later item wins.
    for (std::size_t index = 0; index < object.keys.size(); ++index)
        members[object.keys[index]] = object.items[index];
    return members;
}

// Empty text, broken JSON and JSON that is not an object all give no map, which differs from a
// valid empty one. Content errors are logged here and do not reach the caller.
std::optional<std::map<std::string, Json>> ParseMap(const std::string& text, const std::string& file) {
    if (text.empty())
        return std::nullopt;
    try {
        const Json json = Json::Parse(text, file);
        if (json.kind != Json::Kind::Object)
            throw ContentError(file, json.line, "must be a JSON object of keys and values");
        return ObjectMembers(json);
    } catch (const ContentError& error) {
        Log::Error("{0}", error.what());
        return std::nullopt;
    }
}

// A value as the settings hand it over: a text as it stands, anything else as its JSON.
std::string AsText(const Json& value) {
    return value.kind == Json::Kind::String ? value.text : value.Dump();
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for a negative char, which a UTF-8
    // byte can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void GameRemoteConfig::Init(std::filesystem::path dataDirectory) {
    _dataDirectory = std::move(dataDirectory);
    _isSyncData = false;
    const GameSetup& setup = Shared<GameSetup>();
    _mapEditor = ParseMap(setup.RemoteConfigText(), "the remote config test map");
    std::string defaults = setup.RemoteConfigDefaultText();
    if (defaults.empty() && Content::Exists(DefaultsFile))
        defaults = Content::Read(DefaultsFile);
    // Defaults that cannot be parsed leave the earlier ones in place.
    _defaults = ParseMap(defaults, DefaultsFile).value_or(_defaults);
    // The test map's calendar, whatever the test mode: the events run on it, unsynced, until a fetch is in.
    if (_mapEditor && onEvents)
        if (const auto found = _mapEditor->find(EventsKey); found != _mapEditor->end())
            onEvents(false, AsText(found->second));
    // Comes last, since Activate looks up the events through the maps filled above. It is not
    // awaited.
    FetchRemoteConfig();
}

Task<> GameRemoteConfig::FetchRemoteConfig() {
    // Set before the first wait, so CheckAndSyncData does not start a second fetch meanwhile.
    _isSyncing = true;
    std::optional<std::map<std::string, Json>> live;
    // Tells whether the source gave an answer, apart from whether that answer held values. A
    // missing config/remote document counts as fetched and activates an empty live map, so the
    // defaults show through.
    bool fetched = true;
    const std::filesystem::path file = _dataDirectory.empty() ? std::filesystem::path() : _dataDirectory / LiveFile;
    // The file in the data folder takes the realm's place whenever it exists: if reading it
    // throws, the fetch fails and the realm is not asked.
    if (!file.empty() && std::filesystem::exists(file)) {
        try {
            if (const std::optional<SettingsFile> settings = SettingsFile::Read(file))
                live = ObjectMembers(settings->root);
        } catch (const std::exception& error) {
            Log::Error("{0}", error.what());
            fetched = false;
        }
    } else if (DocumentStore* realm = Shared<GameLogin>().Realm()) {
        const DocumentResult result = co_await realm->Get("config", "remote");
        if (result.found())
            live = ParseMap(result.text, "config/remote");
        else if (result.status != DocumentResult::Status::Missing)
            fetched = false;
    }
    _isSyncing = false;
    // A failure leaves _isSyncData and the live map as they were, so CheckAndSyncData can try
    // again.
    if (!fetched) {
        Log::Error("Remote Config fetch failed.");
        co_return;
    }
    Activate(live.value_or(std::map<std::string, Json>{}));
}

// The map and the flag are set before onEvents and the event go out, so a listener that reads a
// setting then gets the new value. The events text comes through Value and may therefore be the
// test map's.
void GameRemoteConfig::Activate(std::map<std::string, Json> live) {
    _live = std::move(live);
    _isSyncData = true;
    if (onEvents)
        onEvents(true, Value(EventsKey).value_or(""));
    Log::Info("Remote Config fetch complete.");
    EventDispatcher::PostEvent(EventID::FireBaseRemoteComplete);
}

void GameRemoteConfig::CheckAndSyncData(bool showNoti) {
    if (_isSyncData || _isSyncing)
        return;
    if (GameUtils::IsConnectInternet(false, false))
        FetchRemoteConfig();
    else if (showNoti)
        GameUtils::ShowNotification(ConnectInternet);
}

std::optional<std::string> GameRemoteConfig::Value(const std::string& key) const {
    // In test mode a key absent from the test map is logged and then looked up as usual: the live
    // value first, then the default.
    if (Shared<GameSetup>().IsTestRemoteConfig() && _mapEditor) {
        if (const auto found = _mapEditor->find(key); found != _mapEditor->end())
            return AsText(found->second);
        Log::Error("The remote config test map has no \"{0}\"", key);
    }
    if (const auto found = _live.find(key); found != _live.end())
        return AsText(found->second);
    if (const auto found = _defaults.find(key); found != _defaults.end())
        return AsText(found->second);
    return std::nullopt;
}

std::pair<bool, std::string> GameRemoteConfig::GetStringValue(const std::string& key) const {
    // The flag speaks of the fetch, not of this key: after a sync, a value that comes from the
    // defaults, or an empty one for an unknown key, is still paired with true.
    return {_isSyncData, Value(key).value_or("")};
}

std::pair<bool, bool> GameRemoteConfig::GetBoolValue(const std::string& key) const {
    // Only "true" counts, in upper or lower case; "1", "yes" and a missing key are false.
    return {_isSyncData, Lower(Value(key).value_or("")) == "true"};
}

std::pair<bool, double> GameRemoteConfig::GetFloatValue(const std::string& key) const {
    const std::string text = Value(key).value_or("");
    double value = 0;
    // from_chars reads the longest number at the start and leaves the 0 when there is none or it
    // is out of range.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return {_isSyncData, value};
}

std::pair<bool, std::int64_t> GameRemoteConfig::GetLongValue(const std::string& key) const {
    const std::string text = Value(key).value_or("");
    std::int64_t value = 0;
    // Parsing stops at the first character that does not fit, so "2.5" gives 2 and "abc" gives 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return {_isSyncData, value};
}

std::pair<bool, NewVersion> GameRemoteConfig::GetNewVersion() const {
    const std::string text = Value(NewVersionKey).value_or("");
    // Without a usable value the flag is false even after a sync, and the version stays at its
    // built-in 10000.
    if (text.empty())
        return {false, NewVersion{}};
    try {
        return {_isSyncData, FromJson<NewVersion>(text, JsonStyle::Stored, NewVersionKey)};
    } catch (const std::exception& error) {
        Log::Error("Failed to parse NewVersion: {0}, Raw JSON: {1}", error.what(), text);
        return {false, NewVersion{}};
    }
}

bool GameRemoteConfig::TurnOnAutoBan() const {
    // Needs the flag as well as the value, so a default of true does not switch the ban on before
    // a fetch.
    return _isSyncData && GetBoolValue(AutoBan).second;
}

} // namespace ostrabay
