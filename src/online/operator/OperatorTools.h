// What the operators' tools do, each action checking the operator's right itself: look a player's cloud copy up, ban
// or unban the player, read the ban history and redeemed codes, reset the cloud waits, play with the player's progress
// for a while (never written to this device or the cloud), and make gift codes in batches. Messages are plain English
// for the operators.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrabay {

class ProgressData;
struct ReportHackData;

class OperatorTools : public Object {
public:
    struct CodeBatch {
        std::string name; // Empty: a random code each.
        std::vector<BaseItem> rewards;
        std::string usageLimit;
        std::string numberCode;
        std::string expiry; // "yyyy-MM-ddTHH:mm", game-clock time.
    };

    static bool IsOperator();
    // Digits only, at least one.
    static bool IsNumber(const std::string& text);
    // The start of tomorrow on the game clock, as the expiry field shows it.
    static std::string DefaultExpiry();

    // What the player window shows of a save: the furthest campaign stage, "chapter-level (difficulty)", as the main
    // menu names it; the recent teams' and all teams' commanders; the currencies, other counted items and gear.
    static std::string CampaignLine(ProgressData& data);
    static std::vector<BaseItem> RecentTeams(ProgressData& data);
    static std::vector<BaseItem> Heroes(ProgressData& data);
    static std::vector<BaseItem> Inventory(ProgressData& data);
    // A report's time as the list shows it: the date, a blank and the time of day.
    static std::string ReportTimeText(const std::string& isoTime);

    // The player's cloud copy; none, said with `canShowNotice`, for an empty id or no copy.
    Task<std::shared_ptr<ProgressData>> LoadDataUser(std::string userId, bool canShowNotice);
    // One line a redeemed code, or a ban record ("no reason" for none); empty when there is no copy.
    Task<std::optional<std::string>> GiftCodesOf(std::string userId);
    Task<std::optional<std::string>> BanInfoOf(std::string userId);
    // Plays with the player's progress; the operator's own is held and comes back with Unload.
    Task<bool> Load(std::string userId);
    void Unload();
    bool HasOwnProgress() const { return _userData != nullptr; }
    Task<bool> ResetTime(std::string userId);
    // The codes made, one a line; stops at the first refusal, with its message.
    Task<std::string> CreateCodes(CodeBatch batch);
    // Marks the save, lists the player, purges the boards and writes the save to the player's document.
    Task<bool> Ban(std::shared_ptr<ProgressData> data, std::string reason);
    Task<bool> Unban(std::shared_ptr<ProgressData> data);
    // The realm's cheat reports (cached for a few seconds), and one report taken off, said when that failed.
    Task<std::shared_ptr<ReportHackData>> Reports();
    Task<bool> DeleteReport(std::string userId);

private:
    static void Say(const std::string& text);
    static Task<bool> WriteCopy(std::shared_ptr<ProgressData> data, std::string done);

    std::shared_ptr<ProgressData> _userData;
};

} // namespace ostrabay
