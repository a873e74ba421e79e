/*
 * Builds the long-lived services of a run and links them to the rest of the game through shared
 * tables of callbacks. `Setup` starts with the switches and the save, because the tracking
 * settings are read from both. Tracking follows, and its pointer goes on to the wallet's
 * callbacks, the ad service and the gatherer. Several callbacks in `WalletServices` and
 * `HelperServices` hold plain pointers to services owned here, so the destructor empties those
 * entries before the services go.
 */
#include "state/flow/Vozizod.h"

#include "battle/physics/LayerHelper.h"
#include "battle/rating/TimescaleService.h"
#include "commanders/commander/ProgressStatQueries.h"
#include "commanders/gear/GearController.h"
#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "data/services/QuickBuild.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "events/EventServices.h"
#include "foundation/audio/AudioService.h"
#include "foundation/data/GameManagerBase.h"
#include "online/cloud/GameLogin.h"
#include "online/config/GameRemoteConfig.h"
#include "online/operator/AccessCodes.h"
#include "online/server/ServerController.h"
#include "online/time/InternetTime.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/purchase/LocalPurchaseChannel.h"
#include "platform/reports/ReportSink.h"
#include "platform/update/UpdateCheck.h"
#include "services/ads/MAXAdService.h"
#include "services/ads/RewardedPlaceholder.h"
#include "services/analytics/AnalyticsGatherer.h"
#include "services/analytics/TrackingService.h"
#include "services/update/AppUpdateService.h"
#include "shop/ShopServices.h"
#include "shop/purchase/PurchaseService.h"
#include "state/helpers/HelperServices.h"
#include "state/hub/HandleEventDispatcher.h"
#include "state/progress/AccountProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/WalletServices.h"
#include "troops/stats/StatQueries.h"
#include "troops/stats/TeamsStatV2.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

// Copies the switches and the player's identity at the moment of the call. It has to run after
// `GameSetup` is loaded and the save is set up, or it reads neither.
TrackingSettings ReadTrackingSettings() {
    TrackingSettings settings;
    settings.runIsDebug = Application::isDebug();
    const GameSetup& setup = Shared<GameSetup>();
    settings.setupIsTest = setup.IsTest;
    settings.userIgnoreTracking = setup.UserIgnoreTracking();
    settings.appsflyerDevKey = setup.AppsflyerDevKey();
    settings.appsflyerAppId = setup.AppsflyerAppId();
    settings.deviceId = DeviceIdentity::Get();
    // Without a save the tester flag and the user id keep the defaults of `TrackingSettings`.
    if (const ProgressData* data = Progress::data()) {
        settings.accountIsTester = data->account.isTester;
        settings.userId = data->account.userId;
    }
    return settings;
}

} // namespace

Vozizod::Vozizod() = default;
// The helpers must not reach services that are gone.
Vozizod::~Vozizod() {
    // An instance that was never set up leaves the shared tables as they are, so its end cannot
    // clear entries that it did not fill.
    if (!_maxService)
        return;
    HelperServices& helpers = Shared<HelperServices>();
    // An emptied entry counts as absent: `ShowAds` then tells the player that no ad is ready
    // instead of calling into a destroyed service.
    helpers.isRewardedAvailable = nullptr;
    helpers.requestRewardedVideo = nullptr;
    WalletServices& wallet = Shared<WalletServices>();
    wallet.logEvent = nullptr;
    wallet.reportUserProperty = nullptr;
    Shared<StatAnswers>().Install(nullptr);
}

// Static and dependent on the config alone, so that a reload can rebuild these models without
// running `Setup` again, which would replace the services and their pointers.
void Vozizod::SetupProgressModels(const GameConfig& config) {
    GearController::Install();
    TeamsStatV2::Setup(config);
}

void Vozizod::Setup() {
    // The build's switches and addresses; the store's address ends with the package's name.
    GameSetup& setup = Shared<GameSetup>();
    setup.Load();
    // Only an empty id is filled in; one that the setup already carries stays.
    if (setup.hooks.applicationId.empty())
        setup.hooks.applicationId = Shortcut::BuildInfo()._packageName;
    // Without a config the save starts from an empty list of commanders, and the models below are
    // skipped as well.
    Progress::Setup(Progress::config() ? Progress::config()->Common().StartCommanders()
                                       : std::span<const CommanderID>());
    LayerHelper::Setup();
    Shared<StatAnswers>().Install(std::make_unique<ProgressStatQueries>());
    if (const GameConfig* config = Progress::config())
        SetupProgressModels(*config);
    AudioService* audio = node().GetComponent<AudioService>();
    // The audio service is a component on the same node and is optional: a node without one simply
    // gets no audio set up.
    if (audio)
        audio->Setup();
    Shared<TimescaleService>().Reset();
    // With no data folder the path stays empty. Joining the file name to an empty folder would
    // give the relative path "reports.jsonl", which points into the working directory.
    _trackingService = std::make_unique<TrackingService>(
        std::make_shared<ReportFile>(Application::dataDirectory().empty() ? std::filesystem::path()
                                                                          : Application::dataDirectory() / ReportsFile),
        ReadTrackingSettings());
    _trackingService->Setup();
    // What the wallet and the feature controllers report goes to the analytics service.
    WalletServices& wallet = Shared<WalletServices>();
    // The callbacks capture a plain pointer and ask for `Firebase()` on each call, so a report
    // made while there is none is dropped rather than kept for later.
    wallet.logEvent = [tracking = _trackingService.get()](std::string_view name,
                                                          const std::vector<AnalyticsParameter>& parameters) {
        if (FirebaseService* firebase = tracking->Firebase())
            firebase->LogEvent(name, parameters);
    };
    wallet.reportUserProperty = [tracking = _trackingService.get()](std::string_view key) {
        if (FirebaseService* firebase = tracking->Firebase())
            firebase->ReportUserProperty(key);
    };
    Shared<GameSetup>().hooks.setTrackingTest = [tracking = _trackingService.get()] { tracking->SetIsTestTracking(); };

    _purchase = std::make_unique<PurchaseService>(std::make_unique<LocalPurchaseChannel>(ShopServices::AskPurchase));
    _purchase->Setup();

    // The clock asks the network only when the player's settings say so; a broken file leaves it on the device.
    try {
        InternetTime::Configure(NetworkTimeSettings::Load(Application::dataDirectory()));
    } catch (const std::exception& error) {
        InternetTime::Configure({});
        Log::Error("{0}", error.what());
    }

    _adNetwork = std::make_unique<LocalAdNetwork>();
    _adNetwork->SetPresenter([](const std::string& placement, std::function<void(bool)> done) {
        RewardedPlaceholder::Show(placement, std::move(done));
    });
    AdServiceSettings adSettings;
    // A load that throws leaves `adSettings` at its defaults, and the ad service is still built
    // with them.
    try {
        adSettings = AdServiceSettings::Load(Application::dataDirectory());
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
    // It is given the network by reference and tracking by pointer, so both are made first. The
    // class declares them before it, and members are destroyed in reverse order, so it also goes
    // before they do.
    _maxService = std::make_unique<MAXAdService>(*_adNetwork, adSettings, _trackingService.get());
    _maxService->Setup();
    HelperServices& helpers = Shared<HelperServices>();
    // The desktop counts as online; what it reaches of the network is the settings' matter.
    helpers.hasNetwork = [] { return true; };
    helpers.isRewardedAvailable = [ads = _maxService.get()] { return ads->IsRewardedAvailable(); };
    helpers.requestRewardedVideo = [ads = _maxService.get()](AdsType type, MAXAdService::Outcome onComplete) {
        ads->RequestShowRewardedVideo(type, std::move(onComplete));
    };

    SetupOnline();

    _updateCheck = std::make_unique<LocalUpdateCheck>();
    // The check is passed by reference and must outlive this service; its place before the service
    // in the class sees to that.
    _updateService = std::make_unique<AppUpdateService>(*_updateCheck);
    _updateService->Start();

    // Both arguments are lookups, not values, so the gatherer can ask again each time. The first
    // gives null while no save is loaded.
    _analyticsGatherer = std::make_unique<AnalyticsGatherer>(
        [] { return Progress::data() ? &Progress::data()->analytic.onlineTime : nullptr; },
        [tracking = _trackingService.get()] { return tracking->Firebase(); });
}

// Sign-in and the live settings start without waiting: the game plays at once, online or not.
void Vozizod::SetupOnline() {
    AccessCodes::Load(Application::dataDirectory());
    GameLogin& login = Shared<GameLogin>();
    login.Init(Application::dataDirectory());
    // Before the live settings start, which hand the calendar over as they load.
    EventServices::Register();
    login.RemoteConfig().Init(Application::dataDirectory());
    HelperServices& helpers = Shared<HelperServices>();
    // Hands out copies of the id and the name, so the caller keeps nothing that belongs to the
    // login. `IsUserLoggedIn` takes an empty answer as signed out.
    helpers.signedInUser = []() -> std::optional<HelperServices::SignedInUser> {
        const std::optional<LoginUserInfo>& user = Shared<GameLogin>().UserInfo();
        if (!user)
            return std::nullopt;
        return HelperServices::SignedInUser{user->UserId, user->UserName};
    };
    // The helpers' notices (sign-in, connection, the online stores' answers) are the toast window's.
    if (!helpers.showNotification)
        helpers.showNotification = [](const std::string& text) { Shared<UIServices>().ShowNotification(text); };
    // An entry filled earlier is kept. Were this one left empty, `ShowNotification` would show the
    // bare term key in place of a text.
    if (!helpers.translate)
        helpers.translate = [](std::string_view key) { return Shared<Localization>().Translate(key); };
    // An event's window that its event's end closes.
    if (!helpers.hideWindow)
        helpers.hideWindow = [](WindowID window) {
            // Without a UI manager the request is dropped, and nothing closes the window later.
            if (UIManager* ui = Shortcut::UI())
                ui->RequestHideWindow(window);
        };
    // `IsConnectInternet` runs this each time it finds a connection.
    helpers.syncRemoteConfig = [] { Shared<GameLogin>().RemoteConfig().CheckAndSyncData(false); };
    // The item is passed on as a pointer to the caller's object, which is sure to exist only while
    // this call lasts.
    Shared<WalletServices>().checkAutoBan = [](const BaseItem& item) {
        Shared<GameLogin>().Server().CheckAutoBanUser(CheckBanType::EarnReward, &item);
    };
    HandleEventDispatcher::hooks().checkAutoBanUser = [] { Shared<GameLogin>().Server().CheckAutoBanLimits(); };
}

REGISTER_COMPONENT(Vozizod);

} // namespace ostrabay
