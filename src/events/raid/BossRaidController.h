// The boss raid: a wheel spun with wheel tickets, each spin costing what the slot it lands on asks, that collects
// spin points; a shop of eight paid bundles, the daily ones renewed each day; and a quest list that counts while the
// raid is open. A new season starts the record and the quests over; the tickets stay.
#pragma once

#include "data/items/BaseItem.h"
#include "events/bundles/EventBundleController.h"
#include "events/calendar/BaseEventController.h"

#include <memory>
#include <vector>

namespace ostrabay {

struct BossRaidConfigAsset;
struct BossRaidProgress;
struct LuckyWheelConfig;

class BossRaidController : public BaseEventController {
public:
    EventConfigType EventType() const override { return EventConfigType::BossRaid; }
    std::optional<FeatureType> Feature() const override { return FeatureType::BossRaid; }
    std::optional<WindowID> Window() const override { return WindowID::BossRaid; }

    // Makes the bundles' controllers, then the season reset and the day change.
    void Initialize() override;
    void NewDay() override { CheckAndRefreshNewDay(); }

    BossRaidProgress& UserData() const;
    const BossRaidConfigAsset& Config() const;

    bool CanShowButtonMainMenu(bool canShowNotice) const override;
    // A visit of the home screen: the season reset and the day change.
    void RefreshForMainMenu() override;
    // The season's time left.
    std::int64_t MainMenuTimeRemain() const override;
    // Once the clock is synced and the stored day is over: the daily bundles start over, open or not. Saves.
    void CheckAndRefreshNewDay();

    // The wheel. A weighted draw over the slots; -1 without slots. Changes nothing.
    int DoSpin() const;
    // What a spin that lands on `index` costs (past the end: the last slot's).
    BaseItem GetSpinSpentItem(int index) const;
    // The slot drawn for the spin in progress, or -1.
    int SpinningSlot() const { return _spinningSlot; }
    // Draws the slot and, unless the spin is free, tests its cost (the notice when asked): a spin that cannot be paid
    // is dropped and nothing is spent. Refused while a spin is in progress.
    bool StartSpin(bool canShowNotice);
    // Books the spin in progress once, with `SpinComplete`. False when none was in progress.
    bool CompleteSpin();
    // Books a spin on `index`: its cost unless free, the free mark the slot leaves, the count and the points. Saves.
    void SpinComplete(int index);

    // The bundle of that id, or null; the store's completed purchase of a raid package counts on it.
    EventBundleController* GetBundle(int bundleId);
    std::vector<EventBundleController*> GetAllBundle();

protected:
    int SavedSeason() const override;
    bool IsNewSeason(int saved, int current) const override { return saved != current; }
    void ResetSeason(int season) override;

private:
    const LuckyWheelConfig* SlotAt(int index) const;

    std::vector<std::unique_ptr<EventBundleController>> _bundles;
    int _spinningSlot = -1;
};

} // namespace ostrabay
