/*
 * Guards the cloud save and load buttons and carries out the load. Each tap passes a chain of
 * checks that stops at the first refusal, and then a yes/no question starts the work. LoadFlow
 * covers the screen, fetches the copy, swaps it in for the running progress, uncovers the screen
 * and tells the rest of the game. The waits between saves and loads are measured from times kept
 * in the account progress.
 */
#include "online/cloud/CloudSaveController.h"

#include "data/terms/TermKey.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "foundation/events/EventDispatcher.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/SaveLoadCloud.h"
#include "state/clock/DateTime.h"
#include "state/flow/GameManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Window.h"

namespace ostrabay {
namespace {

constexpr std::string_view UnlockAtLevel = "ui/unlock_at_level";
constexpr std::string_view RefreshInKey = "ui/refresh_in";
constexpr std::string_view SaveSecondDay = "noti/cloud_save_second_day";
constexpr std::string_view SaveQuestion = "noti/save_data_description";
constexpr std::string_view LoadQuestion = "noti/load_data_description";
constexpr std::string_view NoCopy = "noti/no_cloud_copy";

std::string Translate(std::string_view key) {
    return Shared<Localization>().Translate(key);
}

// The action runs only on a yes; where no dialog hook is set, the tap has no effect.
template <class Function>
void Ask(CloudSaveController* owner, std::string_view question, Function onYes) {
    const UIServices& ui = Shared<UIServices>();
    if (ui.showYesNo)
        ui.showYesNo(Translate(question), Callback<>(owner, std::move(onYes)));
}

} // namespace

std::string CloudSaveController::RefreshIn(std::int64_t seconds) {
    std::string text = Translate(RefreshInKey);
    const std::string at = DateTime::FromSeconds(seconds).ToText();
    const std::size_t slot = text.find("{0}");
    // The 3 is the length of "{0}". A translation without that slot still shows the time, appended
    // after a space.
    return slot == std::string::npos ? text + " " + at : text.replace(slot, 3, at);
}

void CloudSaveController::OnClickSave() {
    ProgressData* data = Progress::data();
    if (!data)
        return;
    AccountProgress& account = data->account;
    // The stored level counts from 0: a stored 3 is the player's level 4 and is refused, while 4
    // is level 5 and passes.
    if (account.level + 1 < UnlockLevel) {
        std::string text = Translate(UnlockAtLevel);
        if (const std::size_t slot = text.find("{0}"); slot != std::string::npos)
            text.replace(slot, 3, std::to_string(UnlockLevel));
        Shared<UIServices>().ShowNotification(text);
        return;
    }
    if (account.DaysPlayed() < DaysBeforeSave) {
        GameUtils::ShowNotification(SaveSecondDay);
        return;
    }
    if (!GameUtils::IsUserLoggedIn(true))
        return;
    // With a wait of 600 seconds and a last save at 1000, a tap at 1500 is refused and told 1600;
    // a tap at 1600 passes.
    if (Progress::NowInSeconds() - account.timeSaveToCloud < SaveLoadCloud::TimeSaveToCloud) {
        Shared<UIServices>().ShowNotification(RefreshIn(account.timeSaveToCloud + SaveLoadCloud::TimeSaveToCloud));
        return;
    }
    Ask(this, SaveQuestion, [] { Shared<GameLogin>().SaveLoad().SaveToCloud(true); });
}

void CloudSaveController::OnClickLoad() {
    ProgressData* data = Progress::data();
    // Connection is checked before login, so an offline player isn't asked about the account
    // first.
    if (!data || !GameUtils::IsConnectInternet(true, true) || !GameUtils::IsUserLoggedIn(true))
        return;
    const std::int64_t last = data->account.timeLoadFromClound;
    if (Progress::NowInSeconds() - last < SaveLoadCloud::TimeLoadFromCloud) {
        Shared<UIServices>().ShowNotification(RefreshIn(last + SaveLoadCloud::TimeLoadFromCloud));
        return;
    }
    Ask(this, LoadQuestion, [this] { LoadFlow(); });
}

Task<bool> CloudSaveController::LoadFlow() {
    UIManager* ui = Shortcut::UI();
    if (ui)
        co_await ui->LoadWindowPlayCloudIn();
    const std::optional<LoginUserInfo> user = Shared<GameLogin>().UserInfo();
    // Stays null when nobody is signed in, so that case ends like a missing copy.
    std::shared_ptr<ProgressData> copy;
    if (user)
        copy = co_await Shared<GameLogin>().SaveLoad().LoadFromCloud(user->UserId);
    // Fetched again because the UI may have changed while the coroutine was suspended.
    ui = Shortcut::UI();
    if (!copy) {
        // The transition must also end on this path, or the clouds would stay over the screen.
        if (ui)
            ui->LoadWindowPlayCloudOut();
        GameUtils::ShowNotification(NoCopy);
        co_return false;
    }
    // Stamped on the copy, before Reload adopts it. A stamp on the running progress would be lost
    // in the swap, and the wait would count from whatever time the copy held.
    copy->account.timeLoadFromClound = Progress::NowInSeconds();
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    if (GameManager* game = GameManager::Ins())
        game->Reload(copy);
    // Read after the reload, so the language applied is the one in the progress now running.
    if (ProgressData* data = Progress::data())
        data->setting().ApplyLanguage();
    if (ui) {
        // The copy came down behind the transition: the player may have closed the settings window meanwhile.
        if (const Window* settings = ui->GetWindow(WindowID::SettingsWindow); settings && settings->IsOpen())
            ui->RequestHideWindow(WindowID::SettingsWindow);
        ui->LoadWindowPlayCloudOut();
    }
    // Posted last, so listeners that read the progress find the adopted copy.
    EventDispatcher::PostEvent(EventID::CurrencyChange);
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    EventDispatcher::PostEvent(EventID::LoadDataUser);
    co_return true;
}

} // namespace ostrabay
