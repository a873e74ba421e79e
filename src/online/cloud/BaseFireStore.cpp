/*
 * Saves and loads single documents of one collection, turning each outcome into a response code.
 * Both paths first check for a signed-in player, then for a realm, and only then send a request.
 * Saving encodes the text before it is sent, and loading decodes it after it arrives. Missing
 * realms and failed requests are also reported to GameLogin as unreachable.
 */
#include "online/cloud/BaseFireStore.h"
#include "engine/core/Shared.h"

#include "engine/core/Log.h"
#include "online/cloud/Compress64.h"
#include "online/cloud/GameLogin.h"
#include "platform/documents/DocumentStore.h"

namespace ostrabay {
namespace {

constexpr std::size_t ShownCodeLetters = 2;

// Builds a response without data; only a successful load fills that field.
CloudResponse Respond(ServerResponseCode code, std::string message = {}) {
    return {code, std::move(message), {}};
}

} // namespace

std::string CloudResponse::ErrorText() const {
    // A missing realm, for example, gives "Error: ServerError - no realm".
    return "Error: " + std::string(EnumName(code)) + " - " + message;
}

BaseFireStore::BaseFireStore(std::string collectionName, bool isCompress64)
    : _collectionName(std::move(collectionName)), _isCompress64(isCompress64) {}

std::string BaseFireStore::LoggedId(const std::string& document) const {
    if (_collectionName != "giftcodes")
        return document;
    // "ABCD12" is logged as "AB***" and "A" as "A***"; the fixed stars also hide the id's length.
    return document.substr(0, std::min(ShownCodeLetters, document.size())) + "***";
}

// The strings are taken by value because the coroutine suspends: its frame owns them until the
// request ends, whatever the caller does with its own. The user id is only tested for being empty
// and isn't part of the request.
Task<CloudResponse> BaseFireStore::SaveText(std::string userId, std::string document, std::string json) {
    GameLogin& login = Shared<GameLogin>();
    if (userId.empty() || !login.UserInfo())
        co_return Respond(ServerResponseCode::Unauthorized);
    DocumentStore* realm = login.Realm();
    if (!realm) {
        login.ReportUnreachable();
        co_return Respond(ServerResponseCode::ServerError, "no realm");
    }
    std::string text;
    try {
        // Encoding comes before the request, so text that can't be compressed never replaces the
        // stored document. The exception ends here as a response.
        text = _isCompress64 ? Compress64::Compress(json) : std::move(json);
    } catch (const std::exception& error) {
        Log::Error("SaveToCloud error: {0}", error.what());
        co_return Respond(ServerResponseCode::ServerError, error.what());
    }
    const DocumentResult result = co_await realm->Set(_collectionName, document, std::move(text));
    if (!result.found()) {
        Log::Warning("SaveToCloud error: {0}", result.error);
        // A refusal means the realm did answer, so only a failed request counts as unreachable.
        if (result.status == DocumentResult::Status::Failed)
            login.ReportUnreachable();
        // A save tells refusal from failure, as Forbidden against ServerError; a load returns
        // ServerError for both.
        co_return Respond(result.status == DocumentResult::Status::Refused ? ServerResponseCode::Forbidden
                                                                           : ServerResponseCode::ServerError,
                          result.error);
    }
    Log::Info("SaveToCloud successfully. {0}", LoggedId(document));
    co_return Respond(ServerResponseCode::Success);
}

Task<CloudResponse> BaseFireStore::LoadFromCloud(std::string userId, std::string document) {
    GameLogin& login = Shared<GameLogin>();
    if (userId.empty() || !login.UserInfo()) {
        Log::Info("Need login first");
        co_return Respond(ServerResponseCode::Unauthorized);
    }
    DocumentStore* realm = login.Realm();
    if (!realm) {
        login.ReportUnreachable();
        co_return Respond(ServerResponseCode::ServerError, "no realm");
    }
    const DocumentResult result = co_await realm->Get(_collectionName, document);
    if (result.status == DocumentResult::Status::Failed || result.status == DocumentResult::Status::Refused) {
        // A read that failed is not "no document": the caller must not take it for an empty board or a new code.
        Log::Warning("LoadFromCloud {0}: {1}", LoggedId(document), result.error);
        if (result.status == DocumentResult::Status::Failed)
            login.ReportUnreachable();
        co_return Respond(ServerResponseCode::ServerError, result.error);
    }
    std::optional<std::string> text;
    // Text that can't be decompressed leaves the optional empty, just as a missing document does,
    // so both end as NotFound below.
    if (result.found())
        text = _isCompress64 ? Compress64::Decompress(result.text) : std::optional<std::string>(result.text);
    if (!text) {
        Log::Info("No data found for user.");
        co_return Respond(ServerResponseCode::NotFound);
    }
    Log::Info("LoadFromCloud {0}: {1}", _collectionName, LoggedId(document));
    co_return CloudResponse{ServerResponseCode::Success, {}, std::move(*text)};
}

} // namespace ostrabay
