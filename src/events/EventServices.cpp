/*
 * Fills the hooks through which the config queries, the wallet, the shop and the red dots ask
 * about the events. `Register` stores callbacks that look up the hub or the player's progress when
 * they run, so they keep no controller pointer and can be stored before a hub exists. With no hub
 * or progress they answer no, return an empty list or do nothing. Purchases come back the same
 * way: a callback finds the event that owns the package and lets it count the sale.
 */
#include "events/EventServices.h"

#include "data/services/ConfigQueries.h"
#include "engine/core/Shared.h"
#include "events/calendar/ServerManager.h"
#include "events/festival/FestivalController.h"
#include "events/hero/EventHeroController.h"
#include "events/newbie/EventNewbieController.h"
#include "events/raid/BossRaidController.h"
#include "events/rolling/RollingController.h"
#include "events/stamina/EventStaminaController.h"
#include "events/tower/TowerController.h"
#include "home/milestones/ProcessController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "shop/ShopServices.h"
#include "shop/passes/GamePassController.h"
#include "state/hub/GameController.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/WalletServices.h"
#include "ui/badges/NotiRules.h"
#include "ui/badges/NotiType.h"

namespace ostrabay::EventServices {
namespace {

// Gives the event's controller only while its main menu button may show, and null otherwise, so
// one null test in a rule covers a missing hub, a missing event and a hidden one.
template <class Festival>
Festival* Showing() {
    GameController* hub = Shortcut::Controller();
    Festival* festival = hub ? hub->Event<Festival>() : nullptr;
    return festival && festival->CanShowButtonMainMenu(false) ? festival : nullptr;
}

// The festival type is fixed at compile time, so the rules capture nothing and one body serves
// every festival that has these four checks. The arguments must come in the order spin, shop,
// exchange, quest: they share one type, so the compiler would accept a swapped pair.
template <class Festival>
void RegisterFestival(NotiType spin, NotiType shop, NotiType exchange, NotiType quest) {
    NotiRules::Register(spin, [](int) {
        Festival* festival = Showing<Festival>();
        return festival && festival->CanShowNoticeSpin();
    });
    NotiRules::Register(shop, [](int) {
        Festival* festival = Showing<Festival>();
        return festival && festival->CanShowNoticeShop();
    });
    NotiRules::Register(exchange, [](int) {
        Festival* festival = Showing<Festival>();
        return festival && festival->CanShowNoticeExchangeShop();
    });
    NotiRules::Register(quest, [](int) {
        Festival* festival = Showing<Festival>();
        return festival && festival->CanShowNoticeQuest();
    });
}

// True only when the hub exists, so a caller that tests this first may use the hub without a check
// of its own. `EventNewbie` returns a reference, which is why the hub and the progress are tested
// here instead of the controller.
bool NewbieShowing() {
    GameController* hub = Shortcut::Controller();
    return hub && Progress::data() && hub->EventNewbie().CanShowButtonMainMenu(false);
}

// Unlike a festival, a hero event is gated by `IsRunning`, not by its main menu button. `Hero`
// must derive from `HeroEventController`, since the checks are pointers to that class's methods
// and are called on the derived controller.
template <class Hero>
void RegisterHero(NotiType gacha, NotiType quest, NotiType bundle, NotiType pass) {
    // Makes one rule from one check. The inner lambda copies the method pointer, so the rule stays
    // valid after this helper and `RegisterHero` have ended.
    const auto rule = [](bool (HeroEventController::*test)() const) {
        return [test](int) {
            GameController* hub = Shortcut::Controller();
            const Hero* hero = hub ? hub->Event<Hero>() : nullptr;
            return hero && hero->IsRunning() && (hero->*test)();
        };
    };
    NotiRules::Register(gacha, rule(&HeroEventController::CanShowNotiGacha));
    NotiRules::Register(quest, rule(&HeroEventController::CanShowNotiQuest));
    NotiRules::Register(bundle, rule(&HeroEventController::CanShowNotiBundle));
    NotiRules::Register(pass, rule(&HeroEventController::CanShowNotiPass));
}

// What the configs ask of the running game: the commanders owned, which the summons' cards go to, the features open,
// and which hero event's pool the event summon draws from; answered without side effects, since a draw or a text
// look-up asks.
void RegisterConfigQueries() {
    ConfigQueries& queries = Shared<ConfigQueries>();
    // Builds a new list at each call, in the order of `EnumValues`, so a commander gained since
    // the last call is in it. Before the progress is there the list is empty, which reads the same
    // as owning nobody.
    queries.commandersOwned = [] {
        std::vector<CommanderID> owned;
        if (ProgressData* data = Progress::data())
            for (const CommanderID commander : EnumValues<CommanderID>())
                if (data->formation().IsOwnedThisCommander(commander))
                    owned.push_back(commander);
        return owned;
    };
    // The progress is tested first, so a feature counts as shut until the player's data is there,
    // and the unlock check is not reached before then.
    queries.isFeatureUnlocked = [](FeatureType feature) {
        return Progress::data() && FeaturedTypeExtension::IsUnlockFeature(feature, false);
    };
    queries.isEventNewbieShown = [] { return NewbieShowing(); };
    // Asks for the progress as well as a running event, so the answer stays no while the hub
    // exists but the player's data does not.
    queries.isEventHero2Shown = [] {
        GameController* hub = Shortcut::Controller();
        const EventHero2Controller* hero = hub ? hub->Event<EventHero2Controller>() : nullptr;
        return hero && Progress::data() && hero->IsRunning();
    };
}

void RegisterStamina() {
    NotiRules::Register(NotiType::EventStaminaLogin, [](int) {
        EventStaminaController* stamina = Showing<EventStaminaController>();
        return stamina && stamina->CanShowNoticeDailyLogin();
    });
    NotiRules::Register(NotiType::EventStaminaGacha, [](int) {
        EventStaminaController* stamina = Showing<EventStaminaController>();
        return stamina && stamina->CanShowNoticeGacha();
    });
    NotiRules::Register(NotiType::EventStaminaPass, [](int) {
        // The hub is not tested here because `Showing` has already returned null without one. Keep
        // `Showing` on the left of the `&&`: the pass is read through the hub only after it.
        GameController* hub = Shortcut::Controller();
        return Showing<EventStaminaController>() && hub->GetBattlePass(BattlePassType::EventStamina).CanClaimAll();
    });
    NotiRules::Register(NotiType::EventStaminaVipShop, [](int) {
        // The process controller is a temporary made for this one question, so nothing of it is
        // kept between calls.
        return Showing<EventStaminaController>() && ProcessController(ProcessType::EventStamina).CanShowNoti();
    });
}

} // namespace

void Register() {
    RegisterConfigQueries();
    ServerManager::Register();
    // While a festival shows, the VIP coins the player earns fill its daily VIP track.
    Shared<WalletServices>().isHalloweenEventShowing = [] { return Showing<HalloweenController>() != nullptr; };
    Shared<WalletServices>().isChristmasEventShowing = [] { return Showing<ChristmasController>() != nullptr; };
    // While the stamina event shows, spent energy fills its pass and earned VIP coins its VIP track.
    Shared<WalletServices>().isStaminaEventShowing = [] { return Showing<EventStaminaController>() != nullptr; };
    // Adds to the pass without asking whether the event shows; `isStaminaEventShowing` answers
    // that separately. Without a hub the points are dropped.
    Shared<WalletServices>().addStaminaPassExp = [](int exp) {
        if (GameController* hub = Shortcut::Controller())
            hub->GetBattlePass(BattlePassType::EventStamina).AddExp(exp);
    };
    RegisterStamina();
    // A bought rolling offer moves the chain on; the store has granted the package.
    Shared<ShopServices>().claimRollingIAP = [](IAPPackageID package) {
        // Takes the controller from the hub and not through `Showing`, so a purchase that
        // completes after the main menu button has gone still reaches the chain.
        GameController* hub = Shortcut::Controller();
        if (RollingController* rolling = hub ? hub->Event<RollingController>() : nullptr)
            rolling->ClaimIAP(package);
    };
    NotiRules::Register(NotiType::RollingBundle, [](int) {
        RollingController* rolling = Showing<RollingController>();
        return rolling && rolling->CanShowNoticeBundle();
    });
    NotiRules::Register(NotiType::RollingProcess, [](int) {
        RollingController* rolling = Showing<RollingController>();
        return rolling && rolling->CanShowNoticeProcess();
    });
    // While the newbie event shows, its commander is its own: draws and random rewards give another.
    Shared<WalletServices>().isNewbieEventShowing = NewbieShowing;
    // A bought festival or raid bundle counts on its bundle; the store has granted the package.
    Shared<ShopServices>().buyEventBundle = [](IAPPackageID package, int bundleId) {
        using P = IAPPackageID;
        // Both ends count, so `EventHero_01` and `EventHero_09` belong to the hero event. The test
        // compares enum order: the packages of one event must stay together in `IAPPackageID`, and
        // one placed between two of them would be taken for that event's.
        const auto within = [package](P first, P last) { return package >= first && package <= last; };
        // The package picks the event, and `bundleId` then picks the bundle inside it. A package
        // outside the ranges below, or a call without a hub, leaves `bundle` null and nothing is
        // counted. Package `Christmas_03` with id 2, for example, skips the hero ranges, finds the
        // Christmas controller and counts on its bundle 2.
        GameController* hub = Shortcut::Controller();
        EventBundleController* bundle = nullptr;
        HeroEventController* hero = nullptr;
        if (hub && within(P::EventHero_01, P::EventHero_09))
            hero = hub->Event<EventHeroController>();
        else if (hub && within(P::EventHero2_01, P::EventHero2_09))
            hero = hub->Event<EventHero2Controller>();
        if (hero)
            bundle = hero->GetBundle(bundleId);
        // Both festivals are held by their base class, so one `GetBundle` call serves the two. A
        // new festival needs its own package range here.
        FestivalController* festival = nullptr;
        if (hub && within(P::Halloween_01, P::Halloween_08))
            festival = hub->Event<HalloweenController>();
        else if (hub && within(P::Christmas_01, P::Christmas_08))
            festival = hub->Event<ChristmasController>();
        if (festival)
            bundle = festival->GetBundle(bundleId);
        // The raid is looked up by itself and writes straight to `bundle`. An `else` added below
        // would bind to the inner `if`, not to the range test.
        if (hub && within(P::BossRaid_01, P::BossRaid_08))
            if (BossRaidController* raid = hub->Event<BossRaidController>())
                bundle = raid->GetBundle(bundleId);
        if (bundle)
            bundle->BuyComplete();
    };
    RegisterFestival<HalloweenController>(NotiType::EventHalloweenSpin, NotiType::EventHalloweenShop,
                                          NotiType::EventHalloweenExchangeShop, NotiType::EventHalloweenQuest);
    RegisterFestival<ChristmasController>(NotiType::EventChristmasSpin, NotiType::EventChristmasShop,
                                          NotiType::EventChristmasExchangeShop, NotiType::EventChristmasQuest);
    // The two hero events share the rule code but have their own badge types, so one can light its
    // dots while the other is not running.
    RegisterHero<EventHeroController>(NotiType::EventHeroGacha, NotiType::EventHeroQuest, NotiType::EventHeroBundle,
                                      NotiType::EventHeroBattlePass);
    RegisterHero<EventHero2Controller>(NotiType::EventHeroGacha2, NotiType::EventHeroQuest2, NotiType::EventHeroBundle2,
                                       NotiType::EventHeroBattlePass2);
    NotiRules::Register(NotiType::EventNewbieLoginReward, [](int) {
        GameController* hub = Shortcut::Controller();
        return NewbieShowing() && hub->EventNewbie().CanShowNotiLoginRewards();
    });
    NotiRules::Register(NotiType::EventNewbieQuest, [](int) {
        GameController* hub = Shortcut::Controller();
        return NewbieShowing() && hub->EventNewbie().CanShowNotiQuest();
    });
    // No showing test stands before the tower's two rules: with a hub present, the tower's
    // controller alone decides.
    NotiRules::Register(NotiType::TowerReward, [](int) {
        GameController* hub = Shortcut::Controller();
        return hub && hub->Tower().CanShowNoticeReward();
    });
    NotiRules::Register(NotiType::TowerDailyReward, [](int) {
        GameController* hub = Shortcut::Controller();
        return hub && hub->Tower().CanShowNotiDailyReward();
    });
}

} // namespace ostrabay::EventServices
