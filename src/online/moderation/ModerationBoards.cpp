/*
 * Keeps the ban and report lists in memory and in the cloud, and looks up permissions in the
 * operators' list. A change goes through GetBoard, edits the shared record in place, then passes
 * it to SetBoard, so every holder of that pointer sees the edit before it is written. The read and
 * write windows are separate: a fresh held list says nothing about whether a write will go out.
 * Permissions have no such cache.
 */
#include "online/moderation/ModerationBoards.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "online/cloud/RoundTripTime.h"
#include "state/clock/DateTime.h"
#include "state/progress/Progress.h"

#include <algorithm>

namespace ostrabay {

bool BanUserData::AddUser(const std::string& userId) {
    if (Contains(userId))
        return false;
    users.push_back(userId);
    return true;
}

bool BanUserData::RemoveUser(const std::string& userId) {
    const auto found = std::ranges::find(users, userId);
    if (found == users.end())
        return false;
    users.erase(found);
    return true;
}

bool BanUserData::Contains(const std::string& userId) const {
    return std::ranges::find(users, userId) != users.end();
}

ReportHackUserData::ReportHackUserData(std::string userId)
    : userId(std::move(userId)), time(RoundTripTime::Format(DateTime::FromSeconds(Progress::NowInSeconds()))) {}

// Builds the id set on first use, since a list read from JSON fills only Users. Afterwards the set
// is not rebuilt, so changes must go through AddUser, RemoveUser or Clear, which keep both in
// step; an id pushed straight into Users would not be found.
void ReportHackData::EnsureCache() {
    if (_userIdCache)
        return;
    _userIdCache.emplace();
    for (const ReportHackUserData& user : Users) {
        if (!user.userId.empty())
            _userIdCache->insert(user.userId);
    }
}

bool ReportHackData::Contains(const std::string& userId) {
    EnsureCache();
    return _userIdCache->contains(userId);
}

bool ReportHackData::AddUser(const ReportHackUserData& user) {
    if (user.userId.empty() || Contains(user.userId))
        return false;
    _userIdCache->insert(user.userId);
    Users.push_back(user);
    return true;
}

bool ReportHackData::RemoveUser(const std::string& userId) {
    if (userId.empty() || !Contains(userId))
        return false;
    _userIdCache->erase(userId);
    // The erase needs a valid iterator. Contains has just confirmed the id, which holds as long as
    // Users and the set agree.
    Users.erase(std::ranges::find(Users, userId, &ReportHackUserData::userId));
    return true;
}

void ReportHackData::Clear() {
    Users.clear();
    // An empty set, not a missing one: it already matches the empty list, so the next lookup has
    // nothing to rebuild.
    _userIdCache.emplace();
}

template <class T>
Task<std::shared_ptr<T>> ModerationBoard<T>::GetBoard(std::string userId, bool force) {
    if (!force && _data && Time::time() < _timeGetData)
        co_return _data;
    // Set before the wait, so calls made during the load get the held list instead of starting
    // another. A failed load does not reset it: a held list is served for the rest of the 10 s,
    // but with no list at all the next call loads again at once.
    _timeGetData = Time::time() + TimeCacheGetData;
    const CloudResponse response = co_await LoadFromCloud(std::move(userId), _document);
    if (response.IsSuccess()) {
        try {
            // Assigned only after the whole text was parsed, so an unreadable list leaves the
            // previous one in place. A successful load makes a new record; whoever holds the old
            // pointer keeps the old list.
            _data =
                std::make_shared<T>(FromJson<T>(response.data, JsonStyle::Stored, CollectionName() + "/" + _document));
        } catch (const std::exception& error) {
            Log::Warning("The list {0} cannot be read: {1}", _document, error.what());
        }
    }
    co_return _data;
}

template <class T>
Task<CloudResponse> ModerationBoard<T>::SetBoard(std::string userId, std::shared_ptr<T> data, bool force) {
    if (!force && _data && Time::time() < _timeSaveData)
        co_return CloudResponse{ServerResponseCode::Success, "skipped", {}};
    // The window opens when the write starts, whatever its outcome: after a failed write, an
    // unforced one within 10 s is still skipped while a list is held.
    _timeSaveData = Time::time() + TimeCacheSaveData;
    co_return co_await SaveToCloud(std::move(userId), _document, *data);
}

// The template's methods are defined in this source file, so each record type needs its
// instantiation here, or its users fail to link.
template class ModerationBoard<BanUserData>;
template class ModerationBoard<ReportHackData>;

Task<bool> BanUserBoard::BanUser(std::string userId, std::string operatorId, bool force) {
    const std::shared_ptr<BanUserData> board = co_await GetBoard(userId, false);
    if (!board) {
        Log::Warning("The ban list could not be loaded: {0} is banned in the save only", userId);
        co_return false;
    }
    // The result is ignored on purpose of the write below: a player already listed is written
    // again, so repeating a ban can still bring an id to the cloud after a skipped or failed
    // write.
    board->AddUser(userId);
    const CloudResponse written = co_await SetBoard(operatorId.empty() ? userId : operatorId, board, force);
    // A skipped write carries a success code too, so the message has to be checked, or a ban that
    // stands only in the held list would count as written.
    co_return written.IsSuccess() && written.message != "skipped";
}

Task<bool> BanUserBoard::UnbanUser(std::string userId, std::string operatorId, bool force) {
    const std::shared_ptr<BanUserData> board = co_await GetBoard(userId, false);
    if (!board) {
        Log::Warning("The ban list could not be loaded: {0} stays on it", userId);
        co_return false;
    }
    board->RemoveUser(userId);
    const CloudResponse written = co_await SetBoard(operatorId.empty() ? userId : operatorId, board, force);
    co_return written.IsSuccess() && written.message != "skipped";
}

Task<bool> ReportHackBoard::AddUser(std::string userId, std::string operatorId, bool force) {
    const std::shared_ptr<ReportHackData> board = co_await GetBoard(operatorId, false);
    // Unlike a ban, an empty or already reported id ends here without a write, so a repeated
    // report costs no upload and keeps its first time.
    if (!board || !board->AddUser(ReportHackUserData(userId)))
        co_return false;
    const CloudResponse written = co_await SetBoard(std::move(operatorId), board, force);
    co_return written.IsSuccess() && written.message != "skipped";
}

Task<bool> ReportHackBoard::RemoveUser(std::string userId, std::string operatorId, bool force) {
    const std::shared_ptr<ReportHackData> board = co_await GetBoard(operatorId, false);
    if (!board || !board->RemoveUser(userId))
        co_return false;
    const CloudResponse written = co_await SetBoard(std::move(operatorId), board, force);
    co_return written.IsSuccess() && written.message != "skipped";
}

Task<std::shared_ptr<PermissionData>> OperatorController::LoadFromCloud(std::string userId) {
    // The base class is named because this class's own LoadFromCloud hides the inherited one.
    const CloudResponse response = co_await BaseFireStore::LoadFromCloud(std::move(userId), "operator");
    if (!response.IsSuccess())
        co_return nullptr;
    try {
        co_return std::make_shared<PermissionData>(
            FromJson<PermissionData>(response.data, JsonStyle::Stored, "operators/operator"));
    } catch (const std::exception& error) {
        Log::Warning("The operators' list cannot be read: {0}", error.what());
        co_return nullptr;
    }
}

// A list that cannot be loaded gives the same answer as an unlisted id, so a failed request never
// grants operator or tester rights.
Task<PermissionType> OperatorController::GetPermission(std::string userId) {
    const std::shared_ptr<PermissionData> list = co_await LoadFromCloud(userId);
    if (list) {
        for (const UserPermision& entry : list->userPermisions) {
            if (entry.userId == userId)
                co_return entry.permission;
        }
    }
    co_return PermissionType::NormalPlayer;
}

} // namespace ostrabay
