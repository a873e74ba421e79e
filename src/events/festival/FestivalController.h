// The two seasonal festivals, Halloween and Christmas: a campaign win pays the festival's currency, boosted by ads or
// one purchase; the currency spins the festival's wheel, whose spins fill its reward track; a daily VIP track, a bundle
// shop and an exchange shop. A new season mails the leftover currency as coins and starts the record over. The two
// differ only in their ids (`FestivalIds`); every record is looked up afresh at each use, since a season reset
// replaces them.
#pragma once

#include "data/ids/AdsType.h"
#include "data/ids/IAPPackageID.h"
#include "data/ids/ProcessType.h"
#include "data/ids/QuestType.h"
#include "data/ids/RewardID.h"
#include "data/items/BaseItem.h"
#include "engine/core/OrderedMap.h"
#include "events/bundles/EventBundleController.h"
#include "events/calendar/BaseEventController.h"
#include "foundation/events/EventID.h"
#include "shop/daily/DailyShopController.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

struct FestivalProgress;
struct SeasonConfigAsset;
struct DailyShopItemConfig;
struct EventBundleConfig;

struct FestivalIds {
    EventConfigType kind;
    FeatureType feature;
    RewardID currency;
    ProcessType gacha, vip;
    QuestCategoryType quests; // The season's quests.
    WindowID window, vipShopWindow, boostWindow, showAdsWindow;
    EventID refreshEvent; // Posted after a boost video.
    IAPPackageID boostPackage;
    AdsType exchangeAds, boostAds, shopAds;
    std::string_view mailTitle;
    std::string_view wheelSource;
    std::string_view exchangeSource;
    int secondsPerBoostAd;
    float adBoost;
    int spinCost; // Currency a spin costs at x1.
};

// What a won campaign battle counts toward the festival's pay.
struct FestivalWin {
    int chapter = 1; // From 1.
    int difficulty = 0;
    bool firstClear = false;
    bool noHouseDestroyed = false;
    float seconds = 0;
    int housesAtFullHealth = 0;
    int elites = 0; // Elite raiders that are not bosses.
    int bosses = 0;
};

// A spin of the wheel under way: the slot drawn and the multiplier it was started at.
struct FestivalSpin {
    int slot = 0;
    int multiplier = 1;
};

class FestivalController : public BaseEventController {
public:
    static constexpr std::array<int, 7> Multipliers{1, 2, 3, 5, 10, 20, 30};
    static constexpr float PurchaseBoost = 3;

    explicit FestivalController(const FestivalIds& ids) : _ids(ids) {}

    EventConfigType EventType() const override { return _ids.kind; }
    std::optional<FeatureType> Feature() const override { return _ids.feature; }
    std::optional<WindowID> Window() const override { return _ids.window; }
    const FestivalIds& Ids() const { return _ids; }

    // Makes the exchange shop's item controllers, then the season reset and the day change.
    void Initialize() override;
    void NewDay() override { CheckAndRefreshNewDay(); }
    // Once the clock is synced, renews the exchange items sold by the week.
    void NewWeek() override;

    FestivalProgress& UserData() const;
    const SeasonConfigAsset& Config() const;

    // Once the clock is synced and the stored day is over: the daily bundles, the VIP track and the daily exchange
    // items start over, open or not. Saves.
    void CheckAndRefreshNewDay();
    // The leftover currency becomes coins by mail, expiring a week after the start of today. Saves.
    void CheckAndConvertReward();
    // A visit of the home screen: the season reset, then the day change.
    void RefreshForMainMenu() override;
    // The main menu counts down the season, whose end mails the leftover currency, rather than the far end of the
    // whole event.
    std::int64_t MainMenuTimeRemain() const override { return SeasonTimeRemain(); }
    // Seconds to the end of the running season; -1 without an entry.
    std::int64_t SeasonTimeRemain() const;

    std::vector<DailyShopController*> GetAllExchangeShop();
    // The bundle of that id, or null; the store's completed purchase of a festival package counts on it.
    EventBundleController* GetBundle(int bundleId);
    std::vector<EventBundleController*> GetAllBundle();
    const OrderedMap<int, EventBundleConfig>& BundleTable() const;

    bool IsActiveBoostAds() const;
    // The ad boost's bar: the time it has left over what the ads of this period bought; 0 before any.
    float GetFilAmountAds() const;
    // Badges: the shop's and the exchange shop's videos can be watched, and buy something there that is left.
    bool CanShowNoticeShop() const;
    bool CanShowNoticeExchangeShop() const;
    // A quest of the season is done and waits for its claim.
    bool CanShowNoticeQuest() const;
    float GetChapterBonus(int chapter) const;
    float GetDifficultyBonus(int difficulty) const;
    float Boost() const;
    // The currency a won campaign battle pays; 0 while the festival does not show.
    int WinAmount(const FestivalWin& win) const;
    // An ad-boost watched to its end: the boost runs half an hour more, past now at least. Saves, and tells the
    // festival's screens.
    void OnBoostAdWatched();

    // The wheel.
    int GetMultiplier() const { return Multipliers[_indexMultiplier]; }
    void NextMultiplier();
    // The cost of a spin at the current multiplier; none when the next spin is free.
    BaseItem SpinCost() const;
    bool CanShowNoticeSpin() const;
    // The slot of the next spin: a weighted draw, or the last slot once the pity count is reached; -1 without
    // slots. Changes nothing.
    int DoSpin() const;
    // Books a finished spin on `index` at `multiplier` (the one fixed at its start): its cost unless free, the free
    // mark, the pity count and the track's points. Saves.
    void SpinComplete(int index, int multiplier);
    // The wheel's screen starts a spin: by the spin button (`free` false), or the free-spin button. Nothing while a
    // spin is under way, for the free button unless the next spin is free, and otherwise when the currency is short
    // (the not-enough notice shown). The cost is fixed here, whatever happens until it settles.
    std::optional<FestivalSpin> BeginSpin(bool free);
    bool IsSpinning() const { return _spin.has_value(); }
    // Books the spin under way, once: the wheel stopped, its animation was skipped, or its screen was left.
    void SettleSpin();

protected:
    int SavedSeason() const override;
    void ResetSeason(int season) override;
    void OnEventClosed() override { CheckAndConvertReward(); }

private:
    FestivalIds _ids;
    int _indexMultiplier = 0;
    std::optional<FestivalSpin> _spin;
    std::vector<std::unique_ptr<DailyShopController>> _exchangeShop;
    std::vector<std::unique_ptr<EventBundleController>> _bundles;
};

class HalloweenController : public FestivalController {
public:
    HalloweenController();
};

class ChristmasController : public FestivalController {
public:
    ChristmasController();
};

} // namespace ostrabay
