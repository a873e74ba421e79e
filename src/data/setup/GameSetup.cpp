/*
 * Loads the build's settings and answers from them: whether a code or user id is listed, what the
 * remote-config texts hold and which links can be opened. TurnOnDebug puts the run into tester
 * mode. Work for the game above goes through the callbacks in hooks, each tested before the call
 * because it may be empty. The three links share one address check, used both to report a link and
 * to open it.
 */
#include "data/setup/GameSetup.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "engine/scene/Node.h"
#include "foundation/debug/DebugUtil.h"

#include <SDL.h>

#include <algorithm>
#include <exception>

namespace ostrabay {

namespace {

// An unset code must match nothing, or an empty entry would pass as an access code.
bool Matches(const std::string& setting, std::string_view text) {
    return !setting.empty() && setting == text;
}

// An empty id is refused even when the list holds an empty string.
bool Lists(const std::vector<std::string>& ids, std::string_view id) {
    return !id.empty() && std::ranges::find(ids, id) != ids.end();
}

// An unset path and a missing file both give an empty text, so a caller cannot tell them apart.
std::string ReadIfSet(const std::string& path) {
    return !path.empty() && Content::Exists(path) ? Content::Read(path) : std::string();
}

// A web address with a host, and nothing in it that the desktop's opener could read as more than one address.
bool IsWebAddress(std::string_view address) {
    std::string_view rest = address;
    if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    else
        return false;
    // Covers the whole address and refuses spaces, control characters and DEL. The parameter is
    // unsigned so that bytes from 0x80 up pass; as negative chars they would fall below the space
    // and be refused.
    const bool plain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    // A third slash directly after the scheme means that no host is given.
    return plain && !rest.empty() && rest.front() != '/';
}

void Show(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        if (node) {
            node->SetActive(true);
        }
    }
}

} // namespace

void GameSetup::Load() {
    if (Content::Exists(File)) {
        LoadJson(File, TypedOf(*this));
    }
}

void GameSetup::SetAccessCodes(std::string operatorCode, std::string cheatCode) {
    // The unsigned char parameter matters: toupper is undefined for the negative values that a
    // plain char may hold.
    const auto upper = [](std::string code) {
        std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return code;
    };
    // Stored in upper case because IsAccessCode upper-cases the entered text and then compares
    // exactly.
    openOperatorCode = upper(std::move(operatorCode));
    openCheatCode = upper(std::move(cheatCode));
}

bool GameSetup::IsAccessCode(std::string_view enteredCode) const {
    std::string upper(enteredCode);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return Matches(openOperatorCode, upper) || Matches(openCheatCode, upper);
}

bool GameSetup::IsUserOpenCheat(std::string_view userId) const {
    return Lists(userOpenCheat, userId);
}

bool GameSetup::IsUserIgnoreTracking(std::string_view userId) const {
    return Lists(userIgnoreTracking, userId);
}

std::string GameSetup::RemoteConfigText() const {
    return ReadIfSet(remoteConfig);
}

std::string GameSetup::RemoteConfigDefaultText() const {
    return ReadIfSet(remoteConfigDefault);
}

bool GameSetup::IsDebug() const {
    return IsTest || DebugUtil::isDebug();
}

void GameSetup::TurnOnDebug() {
    if (hooks.markTester) {
        hooks.markTester();
    }
    // Set before the try block, so IsDebug stays true even when a later step throws.
    IsTest = true;
    try {
        // Tracking is switched before any debug object shows. The first exception skips the steps
        // that remain and ends as a warning.
        SetIsTestTracking();
        Show(EnableOnDebugs);
        Show(EnableOnMobileDebugs);
        if (hooks.openDebugWindow)
            hooks.openDebugWindow();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

void GameSetup::SetIsTestTracking() {
    if (hooks.setTrackingTest) {
        hooks.setTrackingTest();
    }
}

void GameSetup::OpenDiscordLink() const {
    OpenLink(discordLink);
}

void GameSetup::OpenStoreLink() const {
    // An unset store link stays empty instead of becoming a bare application id, and OpenLink then
    // refuses it.
    OpenLink(googlePlayLink.empty() ? googlePlayLink : googlePlayLink + hooks.applicationId);
}

void GameSetup::OpenFacebookLink() const {
    OpenLink(facebookLink);
}

bool GameSetup::HasDiscordLink() const {
    return IsWebAddress(discordLink);
}

bool GameSetup::HasStoreLink() const {
    return IsWebAddress(googlePlayLink);
}

bool GameSetup::HasFacebookLink() const {
    return IsWebAddress(facebookLink);
}

void GameSetup::OpenLink(const std::string& address) const {
    if (!IsWebAddress(address)) {
        // The message leaves out the address itself.
        Log::Warning("GameSetup | a link that is not a web address was not opened");
        return;
    }
    // SDL_OpenURL returns 0 on success, so any other result is logged with SDL's own error text.
    if (hooks.openUrl) {
        hooks.openUrl(address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("GameSetup | the browser did not open: " + std::string(SDL_GetError()));
    }
}

} // namespace ostrabay
