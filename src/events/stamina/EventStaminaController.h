// The stamina event: while it shows, the energy the player spends fills its pass and the VIP coins earned its VIP
// track; a login calendar of the season's days (today's reward free, a missed day for gems, a taken day once more for
// a video); and a ring of prizes spun with stamina tickets or gems, whose spins fill its reward track. A new season
// mails the leftover tickets as coins and starts the record, both tracks and the pass over. Every record is looked up
// afresh at each use, since a season reset replaces them.
#pragma once

#include "data/items/BaseItem.h"
#include "events/calendar/BaseEventController.h"

#include <functional>
#include <vector>

namespace ostrabay {

struct EventStaminaConfigAsset;
struct EventStaminaProgress;
struct RateRewardConfig;

class EventStaminaController : public BaseEventController {
public:
    // How one spin is paid, fixed when it starts.
    enum class Payment { Free, Ticket, Gem };

    EventConfigType EventType() const override { return EventConfigType::Stamina; }
    // The stamina event opens with the rolling offers.
    std::optional<FeatureType> Feature() const override { return FeatureType::Rolling; }
    std::optional<WindowID> Window() const override { return WindowID::EventStamina; }
    // Brings the day's free spin back. Saves.
    void NewDay() override;

    EventStaminaProgress& UserData() const;
    const EventStaminaConfigAsset& Config() const;

    // The feature unlocked (its notice shown when asked) and the event open.
    bool CanShowButtonMainMenu(bool canShowNotice) const override;
    // A visit of the home screen: the season reset; then, while the event shows and its pass is at its first level,
    // the pass takes what it holds (no experience added), so that a first level already earned is reached.
    void RefreshForMainMenu() override;
    // The season's time left.
    std::int64_t MainMenuTimeRemain() const override;
    // The leftover tickets become coins by mail, expiring a week after the start of today. Saves.
    void CheckAndConvertReward();

    // The login calendar. The day of the season, from 0; -1 without an entry.
    int Day() const;
    int LoginDays() const;
    // Today's reward, not yet taken, is free.
    bool CanClaimDailyLoginNormal(int day) const;
    // A day up to today, not yet taken, for gems.
    bool CanClaimDailyLoginGem(int day) const;
    // A day already taken, once more for a video.
    bool CanClaimDailyLoginAds(int day) const;
    const std::vector<BaseItem>& DailyLoginRewards(int day) const;
    // Takes the day's reward: marks it taken, grants it and saves.
    void ClaimDailyLogin(int day);
    // Pays the gems (the notice when they are lacking), then takes the day.
    bool ClaimDailyLoginGem(int day, bool canShowNotice);
    // The video watched to its end grants the day once more; `onShowAdsComplete` follows. Only a day that
    // `CanClaimDailyLoginAds` allows.
    void ClaimDailyLoginAds(int day, std::function<void()> onShowAdsComplete);
    bool CanShowNoticeDailyLogin() const;

    // The ring of prizes.
    int SlotCount() const;
    const RateRewardConfig* Slot(int index) const;
    // How the next single spin would be paid: free once a day, else a ticket while one is owned, else gems.
    Payment NextPayment() const;
    static BaseItem Cost(Payment payment, int spins);
    // A run of spins is in progress from its start to its booking.
    bool IsSpinning() const { return !_run.slots.empty(); }
    // The slot the wheel must show for the run's spin `index`; -1 outside the run.
    int RunSlot(int index) const;
    int RunLength() const { return static_cast<int>(_run.slots.size()); }
    // Starts one spin paid as `NextPayment` says, or ten for tickets or gems: tests the cost (its notice when asked),
    // draws the slots and holds them until `CompleteRun`. Refused while a run is in progress or the ring is empty.
    bool StartSpin(bool canShowNotice);
    bool StartTenSpins(Payment payment, bool canShowNotice);
    // Books the run in progress once: pays its cost, grants the rewards of its own slots and adds its spins to the
    // track. Saves. False when no run was in progress.
    bool CompleteRun();
    bool CanShowNoticeGacha() const;

protected:
    int SavedSeason() const override;
    void ResetSeason(int season) override;
    void OnEventClosed() override { CheckAndConvertReward(); }

private:
    struct Run {
        Payment payment = Payment::Free;
        std::vector<int> slots;
    };
    bool Start(Payment payment, int spins, bool canShowNotice);

    Run _run;
};

} // namespace ostrabay
