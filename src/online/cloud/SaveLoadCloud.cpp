/*
 * Moves the whole progress between the running game and the signed-in player's cloud document.
 * Saving passes a chain of checks (sign-in, owner, connection, interval) before the base class
 * uploads, and stamps the account first. Loading only builds and returns a separate copy; it does
 * not touch the running progress. In both directions the account's userId ties a save to its
 * player.
 */
#include "online/cloud/SaveLoadCloud.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "online/cloud/GameLogin.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "ui/UIServices.h"

namespace ostrabay {
namespace {

constexpr std::string_view Complete = "noti/complete";

// Serves both the signed-out and the offline case, so callers can tell them apart only by the
// message.
CloudResponse Skipped(std::string why) {
    return {ServerResponseCode::Unauthorized, std::move(why), {}};
}

} // namespace

Task<CloudResponse> SaveLoadCloud::SaveToCloud(bool canShowNoti) {
    ProgressData* data = Progress::data();
    const std::optional<LoginUserInfo>& user = Shared<GameLogin>().UserInfo();
    if (!GameUtils::IsUserLoggedIn(canShowNoti) || !data || !user)
        co_return Skipped("not signed in");
    AccountProgress& account = data->account;
    // The save names its player: it never goes up in another's name.
    if (!account.userId.empty() && account.userId != user->UserId) {
        Log::Warning("SaveToCloud refused: the save belongs to another player than the one signed in");
        if (canShowNoti)
            Shared<UIServices>().ShowNotification(
                CloudResponse{ServerResponseCode::Forbidden, "another player's save", {}}.ErrorText());
        co_return CloudResponse{ServerResponseCode::Forbidden, "another player's save", {}};
    }
    // Copied so that the id used for the account and the upload does not depend on the login's own
    // record.
    const std::string userId = user->UserId;
    if (!GameUtils::IsConnectInternet(canShowNoti, true))
        co_return Skipped("offline");
    const std::int64_t now = Progress::NowInSeconds();
    // With a last save at 1000, a call at 1299 is refused and one at 1300 goes on. A clock set
    // back gives a negative difference, which is refused too.
    if (now - account.timeSaveToCloud < TimeSaveToCloud)
        co_return CloudResponse{ServerResponseCode::Conflict, "within the interval", {}};
    // Stamped before the upload, so the uploaded text carries the new time and a second call
    // during the wait is refused. A failed upload uses up the interval as well, because the stamp
    // is not taken back.
    account.timeSaveToCloud = now;
    if (account.userId.empty())
        account.userId = userId;
    // The record as it is now: the text is made before the first wait.
    const CloudResponse response = co_await BaseFireStore::SaveToCloud(userId, userId, *data);
    if (canShowNoti) {
        if (response.IsSuccess())
            GameUtils::ShowNotification(Complete);
        else
            Shared<UIServices>().ShowNotification(response.ErrorText());
    }
    co_return response;
}

Task<std::shared_ptr<ProgressData>> SaveLoadCloud::LoadFromCloud(std::string userId) {
    const CloudResponse response = co_await BaseFireStore::LoadFromCloud(userId, userId);
    // A failed request and a missing document look the same to the caller: null.
    if (!response.IsSuccess())
        co_return nullptr;
    if (response.data.empty()) {
        Log::Warning("The cloud copy of {0} is empty: there is no copy", userId);
        co_return nullptr;
    }
    std::shared_ptr<ProgressData> copy;
    try {
        copy =
            std::make_shared<ProgressData>(FromJson<ProgressData>(response.data, JsonStyle::Stored, "users/" + userId));
    } catch (const std::exception& error) {
        Log::Warning("The cloud copy of {0} cannot be read, so there is no copy: {1}", userId, error.what());
        co_return nullptr;
    }
    // A copy without any userId fails this test too.
    if (copy->account.userId != userId) {
        Log::Warning("The cloud copy of {0} is another player's save: there is no copy", userId);
        co_return nullptr;
    }
    co_return copy;
}

} // namespace ostrabay
