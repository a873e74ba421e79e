// The rolling offers: a chain of offers taken strictly in order, each free, for a video or bought, paying its rewards
// and some rolling points; the points fill a reward track whose steps are claimed one by one. Every season starts the
// chain, the track and the points over, and takes the next group of offers in turn.
#pragma once

#include "data/ids/IAPPackageID.h"
#include "events/calendar/BaseEventController.h"

#include <functional>

namespace ostrabay {

struct GroupRollingConfig;
struct ProcessConfig;
struct RollingConfig;
struct RollingConfigAsset;
struct RollingProgress;

class RollingController : public BaseEventController {
public:
    EventConfigType EventType() const override { return EventConfigType::Rolling; }
    std::optional<FeatureType> Feature() const override { return FeatureType::Rolling; }
    std::optional<WindowID> Window() const override { return WindowID::Rolling; }

    RollingProgress& UserData() const;
    const RollingConfigAsset& Configs() const;
    int Point() const;

    // The group of this season: the season's number over the number of groups; null without groups or seasons.
    const GroupRollingConfig* GetConfig() const;
    int OfferCount() const;
    // Null outside the chain.
    const RollingConfig* Offer(int index) const;
    int CurrentIndex() const;

    // The feature unlocked (its notice shown when asked), the event open and in season, and an offer after the
    // current one.
    bool CanShowButtonMainMenu(bool canShowNotice) const override;
    // The season's time left.
    std::int64_t MainMenuTimeRemain() const override;
    bool CanActiveBundle() const;

    // Each way of taking offer `index` refuses any offer but the current one, with "noti/unlock_previous_bundle" when
    // asked. A free offer is granted at once, a video's after the video, a bought one by the store's completed
    // purchase (`ClaimIAP`).
    bool Claim(int index, bool canShowNotice, std::function<void()> onClaimComplete = {});
    void WatchOffer(int index, std::function<void()> onClaimComplete = {});
    void BuyOffer(int index);
    // A bought rolling package: the store has granted its rewards; the chain moves one on.
    void ClaimIAP(IAPPackageID package);

    // The track: the next step, claimable once the points reach its threshold; the points stay.
    int StepCount() const;
    const ProcessConfig* GetProcessConfig() const;
    bool IsTrackDone() const;
    bool CanClaimProcess() const;
    void ClaimProcess();
    bool CanShowNoticeProcess() const { return CanClaimProcess(); }
    bool CanShowNoticeBundle() const;

protected:
    int SavedSeason() const override;
    bool IsNewSeason(int saved, int current) const override { return saved != current; }
    void ResetSeason(int season) override;

private:
    bool IsCurrent(int index, bool canShowNotice) const;
    // The offer's points, then the chain one on. Saves.
    void CheckAndClaimBonus(const RollingConfig* offer, const std::function<void()>& onClaimComplete);
};

} // namespace ostrabay
