/*
 * Carries out the operator's actions on other players: viewing and borrowing their saves, banning,
 * making gift codes and handling cheat reports. Actions that reach the cloud check IsOperator
 * first, either themselves or through LoadDataUser, and tell the outcome through Say. Changes to a
 * player's save edit the loaded copy and then send it with WriteCopy. Load and Unload are a pair
 * around _userData, which holds the operator's own progress while another player's is in use.
 */
#include "online/operator/OperatorTools.h"

#include "commanders/inventory/InventoryExtension.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "home/campaign/CampaignController.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/RoundTripTime.h"
#include "online/cloud/SaveLoadCloud.h"
#include "online/giftcode/GiftCodeController.h"
#include "online/moderation/ModerationBoards.h"
#include "online/server/ServerController.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace ostrabay {
namespace {

constexpr const char* NotOperator = "Operators only";

// Empty when nobody is signed in.
std::string OwnId() {
    const std::optional<LoginUserInfo>& user = Shared<GameLogin>().UserInfo();
    return user ? user->UserId : "";
}

// "yyyy-MM-ddTHH:mm" exactly.
std::optional<DateTime> ParseExpiry(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char rest = 0;
    // The length is tested first, which makes the indexed characters valid. The extra %c catches
    // leftovers: "2027-01-04T12:3x" has 16 characters and the right separators, but the x makes a
    // sixth conversion, so the text is refused.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%c", &year, &month, &day, &hour, &minute, &rest) != 5)
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59)
        return std::nullopt;
    return DateTime::FromDate(year, month, day, hour, minute);
}

} // namespace

// The flag alone is not enough: a signed-in user is needed too, because bans, codes and report
// changes are sent with OwnId.
bool OperatorTools::IsOperator() {
    return Shared<GameSetup>().IsOperator && Shared<GameLogin>().UserInfo();
}

// Digits only, so a sign, a space or an empty text is refused and std::stoi always finds a number.
// The length is not limited here; CreateCodes cuts the text before converting it.
bool OperatorTools::IsNumber(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string OperatorTools::DefaultExpiry() {
    // The first 16 characters, such as "2027-01-05T00:00", drop the seconds and the fraction and
    // leave the shape that ParseExpiry accepts.
    return RoundTripTime::Format(DateTime::FromSeconds(Progress::NowInSeconds()).Midnight().AddDays(1)).substr(0, 16);
}

std::string OperatorTools::CampaignLine(ProgressData& data) {
    CampaignController* campaign = Shortcut::Campaign();
    if (!campaign)
        return "";
    const auto [chapter, difficulty, level] = campaign->GetChapterMaxInMainMenu(data.map());
    // Chapter and level count from zero: chapter 2, level 4 reads "3-5", followed by the
    // difficulty's name.
    return Format("{0}-{1} ({2})", chapter + 1, level + 1, EnumName(difficulty));
}

std::vector<BaseItem> OperatorTools::RecentTeams(ProgressData& data) {
    std::vector<BaseItem> commanders;
    Formation& formation = data.formation();
    // Recent ids without a team are left out, so the result can be shorter than the recent list.
    for (const int teamID : formation.RecentPlayTeams())
        if (const ProgressTeam* team = formation.GetTeam(teamID))
            commanders.emplace_back(RewardID::Commander, 1, static_cast<int>(team->commanderID()));
    return commanders;
}

std::vector<BaseItem> OperatorTools::Heroes(ProgressData& data) {
    std::vector<BaseItem> commanders;
    for (const ProgressTeam& team : data.formation().teams())
        commanders.emplace_back(RewardID::Commander, 1, static_cast<int>(team.commanderID()));
    return commanders;
}

std::vector<BaseItem> OperatorTools::Inventory(ProgressData& data) {
    ostrabay::Inventory& inventory = data.inventory();
    std::vector<BaseItem> items;
    // The currencies come first and are listed whatever their quantity; the items of the two
    // inventory pages follow.
    for (const RewardID currency : {RewardID::Gem, RewardID::Coin, RewardID::Energy})
        items.emplace_back(currency, inventory.GetQuantity(currency, 0));
    for (InventoryTabType page : {InventoryTabType::Consumables, InventoryTabType::Gear})
        std::ranges::move(InventoryExtension::GetItemInventory(page, data), std::back_inserter(items));
    return items;
}

// Shorter text, or text without the T in its place, is returned unchanged, so the cuts below stay
// inside the string.
std::string OperatorTools::ReportTimeText(const std::string& isoTime) {
    // "2027-01-04T12:00:00.0000000Z" reads "2027-01-04 12:00:00".
    if (isoTime.size() < 19 || isoTime[10] != 'T')
        return isoTime;
    return isoTime.substr(0, 10) + " " + isoTime.substr(11, 8);
}

void OperatorTools::Say(const std::string& text) {
    Shared<UIServices>().ShowNotification(text);
}

// The common gate for reading another player's save. canShowNotice silences only the missing id
// and the missing save; the refusal for lack of rights is always shown. A null result covers all
// three cases.
Task<std::shared_ptr<ProgressData>> OperatorTools::LoadDataUser(std::string userId, bool canShowNotice) {
    if (!IsOperator()) {
        Say(NotOperator);
        co_return nullptr;
    }
    if (userId.empty()) {
        if (canShowNotice)
            Say("UserId is missing");
        co_return nullptr;
    }
    std::shared_ptr<ProgressData> data = co_await Shared<GameLogin>().SaveLoad().LoadFromCloud(userId);
    if (!data && canShowNotice)
        Say("User data is missing");
    co_return data;
}

// No value means that no save was loaded; an empty text means a loaded save without gift codes.
Task<std::optional<std::string>> OperatorTools::GiftCodesOf(std::string userId) {
    const std::shared_ptr<ProgressData> data = co_await LoadDataUser(std::move(userId), true);
    if (!data)
        co_return std::nullopt;
    std::string lines;
    for (const std::string& code : data->account.giftCodes)
        lines += code + "\n";
    co_return lines;
}

// A loaded save without ban entries gives "no reason", so an empty text is never returned.
Task<std::optional<std::string>> OperatorTools::BanInfoOf(std::string userId) {
    const std::shared_ptr<ProgressData> data = co_await LoadDataUser(std::move(userId), true);
    if (!data)
        co_return std::nullopt;
    std::string lines;
    for (const BanInfo& info : data->account.banInfos)
        lines += info.GetLogBan() + "\n";
    co_return lines.empty() ? std::string("no reason") : lines;
}

Task<bool> OperatorTools::Load(std::string userId) {
    if (userId.empty())
        co_return false;
    const std::shared_ptr<ProgressData> data = co_await LoadDataUser(std::move(userId), true);
    // Looked up after the wait, so a manager that went away or was replaced during the load is not
    // used.
    GameManager* game = GameManager::Ins();
    if (!data || !game)
        co_return false;
    // Remembered only the first time: when a second player is loaded without an Unload between,
    // the shared progress is already the first player's, and storing it would lose the operator's
    // own.
    if (!_userData)
        _userData = Progress::shared();
    // Borrowed progress is never written: not here, and not to the player's cloud copy.
    Progress::SetBorrowed(true);
    // The borrowed flag is already up when the other save is put in place; the events after it
    // make the currency display and the main menu redraw from the new data.
    game->Reload(data);
    EventDispatcher::PostEvent(EventID::CurrencyChange);
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    co_return true;
}

void OperatorTools::Unload() {
    GameManager* game = GameManager::Ins();
    // Without an earlier Load there is no own progress to return to.
    if (!_userData || !game)
        return;
    Progress::SetBorrowed(false);
    game->Reload(_userData);
    EventDispatcher::PostEvent(EventID::CurrencyChange);
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
}

Task<bool> OperatorTools::ResetTime(std::string userId) {
    const std::shared_ptr<ProgressData> data = co_await LoadDataUser(userId, true);
    if (!data)
        co_return false;
    data->account.timeLoadFromClound = 1;
    data->account.timeSaveToCloud = 1;
    // The success text is shown only when the write goes through; otherwise WriteCopy shows the
    // error.
    co_return co_await WriteCopy(data, "Reset time when user save/load is complete");
}

// Stores the save under the id it carries itself, so it goes to that player's cloud copy and not
// to the operator's. It makes no check of rights: callers must have passed IsOperator, directly or
// through LoadDataUser.
Task<bool> OperatorTools::WriteCopy(std::shared_ptr<ProgressData> data, std::string done) {
    const std::string id = data->account.userId;
    const CloudResponse response = co_await Shared<GameLogin>().SaveLoad().SaveToCloud(id, id, *data);
    Say(response.IsSuccess() ? done : response.ErrorText());
    co_return response.IsSuccess();
}

// Checks the whole batch before the first request, so a bad field creates no code at all and
// returns an empty text. Codes are then created one by one, each waiting for the reply to the one
// before, and the result lists those that were accepted, one per line.
Task<std::string> OperatorTools::CreateCodes(CodeBatch batch) {
    std::string output;
    if (!IsOperator()) {
        Say(NotOperator);
        co_return output;
    }
    if (batch.rewards.empty()) {
        Say("Rewards is missing");
        co_return output;
    }
    if (!IsNumber(batch.numberCode)) {
        Say("Number Code is missing");
        co_return output;
    }
    if (!IsNumber(batch.usageLimit)) {
        Say("UsageLimit is missing");
        co_return output;
    }
    const std::optional<DateTime> expiry = ParseExpiry(batch.expiry);
    if (!expiry) {
        Say("Invalid Time Expire format");
        co_return output;
    }
    // Six digits at most keep std::stoi within range: "1234567" is read as 123456, and "0" runs no
    // pass of the loop.
    const int count = std::stoi(batch.numberCode.substr(0, 6));
    std::vector<std::string> made;
    for (int index = 0; index < count; ++index) {
        // Without a name each pass generates its own code; a given name is used as it is. The
        // usage limit is cut to nine digits, whose largest value, 999999999, still fits an int.
        GiftCode code{batch.name.empty() ? GiftCodeController::GenerateCode(10) : batch.name,
                      batch.rewards,
                      0,
                      std::stoi(batch.usageLimit.substr(0, 9)),
                      *expiry,
                      OwnId()};
        // Typed names become upper case as well as generated ones. The unsigned char matters:
        // std::toupper is undefined for negative values other than EOF.
        std::ranges::transform(code.Code, code.Code.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const CloudResponse response = co_await Shared<GameLogin>().GiftCode().CreateGiftCode(code);
        if (!response.IsSuccess()) {
            Say(response.ErrorText());
            // Stops at the first failure but keeps the codes made so far, which already exist in
            // the cloud and must still reach the operator.
            break;
        }
        made.push_back(code.Code);
    }
    for (std::size_t index = 0; index < made.size(); ++index)
        output += (index > 0 ? "\n" : "") + made[index];
    // After a failure the counts differ, so the error stays the last notice.
    if (static_cast<int>(made.size()) == count)
        Say("Generate " + std::to_string(count) + " codes complete");
    co_return output;
}

// Works in two steps, the shared ban list and then the player's save. False can therefore also
// mean that the list was written and only the save was not; the list entry is not taken back.
Task<bool> OperatorTools::Ban(std::shared_ptr<ProgressData> data, std::string reason) {
    if (!IsOperator() || !data) {
        Say(NotOperator);
        co_return false;
    }
    const ServerController::Outcome outcome = co_await Shared<GameLogin>().Server().BanUser(data, OwnId(), reason);
    // When the list was not written, the save is not sent either, so the cloud copy does not
    // change without the list.
    if (!outcome.listed) {
        Say(CloudResponse{ServerResponseCode::ServerError, "the ban list was not written", {}}.ErrorText());
        co_return false;
    }
    co_return co_await WriteCopy(data, "Ban user " + data->account.userId);
}

// Mirrors Ban in the same order, with an empty reason: the list first, and the save only once the
// list was written.
Task<bool> OperatorTools::Unban(std::shared_ptr<ProgressData> data) {
    if (!IsOperator() || !data) {
        Say(NotOperator);
        co_return false;
    }
    const ServerController::Outcome outcome = co_await Shared<GameLogin>().Server().UnbanUser(data, OwnId(), "");
    if (!outcome.listed) {
        Say(CloudResponse{ServerResponseCode::ServerError, "the ban list was not written", {}}.ErrorText());
        co_return false;
    }
    co_return co_await WriteCopy(data, "Unban user " + data->account.userId);
}

} // namespace ostrabay

namespace ostrabay {

Task<std::shared_ptr<ReportHackData>> OperatorTools::Reports() {
    if (!IsOperator()) {
        Say(NotOperator);
        co_return nullptr;
    }
    // Unforced, so the list may be up to 10 s old. The pointer is the board's own record, not a
    // copy: a caller that edits it changes what later calls see.
    co_return co_await Shared<GameLogin>().ReportHack().GetBoard(OwnId(), false);
}

Task<bool> OperatorTools::DeleteReport(std::string userId) {
    if (!IsOperator()) {
        Say(NotOperator);
        co_return false;
    }
    // Forced: a removal inside the list's cache window would otherwise be dropped unsaid.
    const bool removed = co_await Shared<GameLogin>().ReportHack().RemoveUser(userId, OwnId(), true);
    // One notice covers every cause: an id that is not on the list, a list that could not be
    // loaded and a write that failed.
    if (!removed)
        Say("The report could not be deleted");
    co_return removed;
}

} // namespace ostrabay
