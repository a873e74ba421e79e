/*
 * Redeems gift codes for the player and lets operators make new ones. RedeemGiftCode screens what
 * was typed and sends an access code to the permission check, any other code to Redeem. Redeem
 * refuses codes this save has used and guards against overlapping claims; RedeemLoaded then reads
 * the cloud record, checks it, writes the raised count and pays out. Two records limit use: the
 * save's own list of codes, and the Count and Limit that the cloud document holds.
 */
#include "online/giftcode/GiftCodeController.h"

#include "data/setup/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "home/noti/NotiWindow.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/RoundTripTime.h"
#include "online/cloud/SaveLoadCloud.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"

#include <algorithm>
#include <random>
#include <unordered_set>

namespace ostrabay {
namespace {

constexpr std::string_view PleaseEnter = "ui/please_enter_gift_code";
constexpr std::string_view AlreadyUsed = "ui/already_used_code";
constexpr std::string_view NotExist = "ui/gift_code_not_exist";
constexpr std::string_view Expired = "ui/expired_code";
constexpr std::string_view NotOperator = "ui/not_operator";

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

GiftCodeResponse Answer(ServerResponseCode code, std::string message = {}) {
    return {{code, std::move(message), {}}, std::nullopt};
}

// Does nothing while there is no notification window.
void ShowBusy(bool busy) {
    if (NotiWindow* noti = Shortcut::Noti())
        noti->ShowBusy(busy);
}

} // namespace

GiftCodeJson GiftCode::ToJson() const {
    return {Code, Rewards, Count, Limit, RoundTripTime::Format(ExpireTime), CreatorId};
}

std::optional<GiftCode> GiftCode::FromJson(const GiftCodeJson& json) {
    // An expiry that cannot be parsed makes the whole code unusable, so no code is left without a
    // date to check.
    const std::optional<DateTime> expiry = RoundTripTime::Parse(json.ExpireTime);
    if (!expiry)
        return std::nullopt;
    return GiftCode{json.Code, json.Rewards, json.Count, json.Limit, *expiry, json.CreatorId};
}

Task<> GiftCodeController::RedeemGiftCode(std::string code) {
    if (!GameUtils::IsUserLoggedIn(true))
        co_return;
    if (code.empty()) {
        GameUtils::ShowNotification(PleaseEnter);
        co_return;
    }
    // Codes are compared and stored in upper case: "ab12" becomes "AB12". Redeem does this again
    // because it can also be called directly.
    code = Upper(std::move(code));
    const std::optional<LoginUserInfo>& user = Shared<GameLogin>().UserInfo();
    // An access code ends here and is never looked up as a gift code.
    if (Shared<GameSetup>().IsAccessCode(code)) {
        OnGetPermissionComplete(co_await Shared<GameLogin>().Operator().GetPermission(user ? user->UserId : ""));
        co_return;
    }
    co_await Redeem(std::move(code));
}

void GiftCodeController::OnGetPermissionComplete(PermissionType permission) {
    GameSetup& setup = Shared<GameSetup>();
    // An operator gets the debug tools plus IsOperator, the flag that CreateGiftCode asks for; a
    // tester gets the debug tools alone.
    switch (permission) {
    case PermissionType::Operator:
        setup.IsOperator = true;
        setup.TurnOnDebug();
        Shared<UIServices>().ShowNotification("Unlock Operator");
        EventDispatcher::PostEvent(EventID::RefreshMainMenu);
        break;
    case PermissionType::Tester:
        setup.TurnOnDebug();
        Shared<UIServices>().ShowNotification("Unlock Tester");
        EventDispatcher::PostEvent(EventID::RefreshMainMenu);
        break;
    case PermissionType::NormalPlayer: GameUtils::ShowNotification(NotOperator); break;
    }
}

Task<GiftCodeResponse> GiftCodeController::Redeem(std::string code) {
    ProgressData* data = Progress::data();
    const std::optional<LoginUserInfo>& user = Shared<GameLogin>().UserInfo();
    if (!data || !user)
        co_return Answer(ServerResponseCode::Unauthorized);
    code = Upper(std::move(code));
    // This list travels with the save and is tested before any request, so a repeat by the same
    // save costs no read.
    if (std::ranges::find(data->account.giftCodes, code) != data->account.giftCodes.end()) {
        GameUtils::ShowNotification(AlreadyUsed);
        co_return Answer(ServerResponseCode::AlreadyUsed);
    }
    // A second claim while the first is read and written would pass the test above.
    if (_redeeming)
        co_return Answer(ServerResponseCode::Conflict, "a redemption is in flight");
    // Cleared on every way out, a cancelled or failed read included.
    struct InFlight {
        bool& redeeming;
        explicit InFlight(bool& flag) : redeeming(flag) {
            redeeming = true;
            ShowBusy(true);
        }
        // Lives in the coroutine's frame, so it also runs when an exception leaves Redeem or the
        // suspended coroutine is destroyed.
        ~InFlight() {
            redeeming = false;
            ShowBusy(false);
        }
    } inFlight(_redeeming);
    // Awaited here rather than handed to the caller as a task, which keeps inFlight alive until
    // the redemption is over.
    co_return co_await RedeemLoaded(std::move(code));
}

Task<GiftCodeResponse> GiftCodeController::RedeemLoaded(std::string code) {
    // Kept to notice, after the waits below, that the progress has been replaced.
    ProgressData* data = Progress::data();
    const CloudResponse loaded = co_await LoadFromCloud(Shared<GameLogin>().UserInfo()->UserId, code);
    // Split from the other failures so that an unknown code gets its own notice, not the general
    // error text.
    if (loaded.code == ServerResponseCode::NotFound) {
        GameUtils::ShowNotification(NotExist);
        co_return Answer(ServerResponseCode::NotFound);
    }
    if (!loaded.IsSuccess()) {
        Shared<UIServices>().ShowNotification(loaded.ErrorText());
        co_return Answer(loaded.code, loaded.message);
    }
    // Stays empty for JSON that throws as well as for an unreadable expiry; the player sees both
    // as a code that does not exist.
    std::optional<GiftCode> giftCode;
    try {
        giftCode = GiftCode::FromJson(FromJson<GiftCodeJson>(loaded.data, JsonStyle::Stored, "giftcodes"));
    } catch (const std::exception& error) {
        Log::Warning("The gift code {0} cannot be read: {1}", LoggedId(code), error.what());
    }
    if (!giftCode) {
        GameUtils::ShowNotification(NotExist);
        co_return Answer(ServerResponseCode::NotFound, "unreadable");
    }
    // A code is still good in the very second it expires: with an expiry of 10:00:00 it is refused
    // from 10:00:01.
    if (giftCode->ExpireTime < DateTime::FromSeconds(Progress::NowInSeconds())) {
        GameUtils::ShowNotification(Expired);
        co_return Answer(ServerResponseCode::ExpiredCode);
    }
    // With a Limit of 100, a Count of 99 passes and is written back as 100; the next reader finds
    // 100 and is refused.
    if (giftCode->Count >= giftCode->Limit) {
        GameUtils::ShowNotification(AlreadyUsed);
        co_return Answer(ServerResponseCode::AlreadyUsed);
    }
    ++giftCode->Count;
    const CloudResponse counted =
        co_await SaveToCloud(Shared<GameLogin>().UserInfo()->UserId, code, giftCode->ToJson());
    // A failed write is only logged; the rewards are still given.
    if (!counted.IsSuccess())
        Log::Warning("The count of gift code {0} was not written: {1}", LoggedId(code), counted.message);
    // The save may have been replaced while the count was written.
    if (ProgressData* now = Progress::data(); now != data)
        data = now;
    // Null when the progress went away during the wait. Rewards must not be given then, as there
    // is no save to record the code in.
    if (!data)
        co_return Answer(ServerResponseCode::ServerError, "no progress");
    GameUtils::EarnData(giftCode->Rewards, Source, true);
    // The code is recorded before the change notice and the upload, so a cloud copy made now holds
    // both the rewards and the used code. The upload is silent, is not awaited, and may be turned
    // down by its own interval.
    data->account.giftCodes.push_back(code);
    Progress::OnDataChanged();
    Shared<GameLogin>().SaveLoad().SaveToCloud(false);
    co_return GiftCodeResponse{{ServerResponseCode::Success, {}, {}}, std::move(giftCode)};
}

Task<CloudResponse> GiftCodeController::CreateGiftCode(GiftCode giftCode) {
    const std::optional<LoginUserInfo>& user = Shared<GameLogin>().UserInfo();
    if (!Shared<GameSetup>().IsOperator || !user)
        co_return CloudResponse{ServerResponseCode::Forbidden, "operators only", {}};
    // The document is named by the upper-case code because Redeem looks it up that way; a
    // mixed-case name would not match.
    giftCode.Code = Upper(std::move(giftCode.Code));
    co_return co_await SaveToCloud(user->UserId, giftCode.Code, giftCode.ToJson());
}

std::string GiftCodeController::GenerateCode(int length) {
    static thread_local std::random_device device;
    // Both bounds are inclusive, hence the - 1. A length of 0 or less gives an empty code.
    std::uniform_int_distribution<std::size_t> pick(0, Chars.size() - 1);
    std::string code;
    for (int index = 0; index < length; ++index)
        code += Chars[pick(device)];
    return code;
}

// May return fewer codes than asked: 5 codes of length 0 give one empty code, then only duplicates
// until 500 attempts are used up. Codes are unique within this call; the cloud is not consulted.
std::vector<std::string> GiftCodeController::GenerateUniqueCodes(int quantity, int length) {
    std::vector<std::string> codes;
    std::unordered_set<std::string> seen;
    // Bounded, for a quantity that the length cannot give.
    for (int attempt = 0; static_cast<int>(codes.size()) < quantity && attempt < quantity * 100; ++attempt) {
        std::string code = GenerateCode(length);
        // The set takes its own copy, so moving the code into the list afterwards leaves the set
        // intact.
        if (seen.insert(code).second)
            codes.push_back(std::move(code));
    }
    return codes;
}

} // namespace ostrabay
