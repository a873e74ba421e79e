// The shared moderation lists: who is banned, who was reported for cheating, and who may use the operator and tester
// tools. The ban and report lists are read-modify-write boards with 10 s caches of game time; the operators' list is
// read on demand and written only by the realm script.
#pragma once

#include "online/cloud/BaseFireStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace ostrabay {

struct BanUserData {
    std::vector<std::string> users; // In the order they were added.

    // Appends when not listed.
    bool AddUser(const std::string& userId);
    // Removes the first occurrence.
    bool RemoveUser(const std::string& userId);
    bool Contains(const std::string& userId) const;

    FIELDS(BanUserData, users)
};

struct ReportHackUserData {
    std::string userId;
    std::string time; // The game clock's UTC date-time, with seven fractional digits.

    ReportHackUserData() = default;
    // Stamped with the game clock's now.
    explicit ReportHackUserData(std::string userId);
    ReportHackUserData(std::string userId, std::string time) : userId(std::move(userId)), time(std::move(time)) {}

    FIELDS(ReportHackUserData, userId, time)
};

struct ReportHackData {
    std::vector<ReportHackUserData> Users; // In the order reported.

    // An empty id, or one already reported, adds nothing.
    bool AddUser(const ReportHackUserData& user);
    // Removes the first report of the id.
    bool RemoveUser(const std::string& userId);
    bool Contains(const std::string& userId);
    void Clear();
    void EnsureCache();

    FIELDS(ReportHackData, Users)

private:
    std::optional<std::unordered_set<std::string>> _userIdCache;
};

// A list document with its two caches; `T` is its record.
template <class T>
class ModerationBoard : public BaseFireStore {
public:
    static constexpr float TimeCacheGetData = 10;
    static constexpr float TimeCacheSaveData = 10;

    ModerationBoard(std::string collection, std::string document)
        : BaseFireStore(collection, false), _document(std::move(document)) {}

    // The held list while it is fresh, else a load; the previous list (or null) when the load fails.
    Task<std::shared_ptr<T>> GetBoard(std::string userId, bool force);
    // An unforced write inside the cache window is skipped for good (code 0, message "skipped").
    Task<CloudResponse> SetBoard(std::string userId, std::shared_ptr<T> data, bool force);

    const std::shared_ptr<T>& Data() const { return _data; }

private:
    std::string _document;
    float _timeGetData = 0;
    float _timeSaveData = 0;
    std::shared_ptr<T> _data;
};

class BanUserBoard : public ModerationBoard<BanUserData> {
public:
    BanUserBoard() : ModerationBoard("ban_users", "ban_users") {}

    // Both write the list, also when it did not change; false when there is no list or the write failed.
    Task<bool> BanUser(std::string userId, std::string operatorId, bool force);
    Task<bool> UnbanUser(std::string userId, std::string operatorId, bool force);
};

class ReportHackBoard : public ModerationBoard<ReportHackData> {
public:
    ReportHackBoard() : ModerationBoard("report_hack", "report_hack") {}

    // Write only when the list changed; false when there is no list or the write failed or was skipped.
    Task<bool> AddUser(std::string userId, std::string operatorId, bool force);
    Task<bool> RemoveUser(std::string userId, std::string operatorId, bool force);
};

ENUM(PermissionType, NormalPlayer = 0, Tester = 1, Operator = 2);

struct UserPermision {
    std::string userId;
    PermissionType permission = PermissionType::NormalPlayer;

    FIELDS(UserPermision, userId, permission)
};

struct PermissionData {
    std::vector<UserPermision> userPermisions;

    FIELDS(PermissionData, userPermisions)
};

class OperatorController : public BaseFireStore {
public:
    OperatorController() : BaseFireStore("operators", false) {}

    // Null when the list is missing or unreadable.
    Task<std::shared_ptr<PermissionData>> LoadFromCloud(std::string userId);
    // The first entry of the id; a normal player when there is none. Read afresh at each call.
    Task<PermissionType> GetPermission(std::string userId);
};

} // namespace ostrabay
