// The two hero events, each built around one featured commander: a summon paid with event scrolls (shared by both, so
// the calendar never runs them together), a quest list, a bundle shop with a free bundle first, and a level pass that
// follows the featured commander's level. They follow the operators' campaign number (`SeasonId`), not the season
// index: a new campaign starts the record, the scrolls, the quests, the video gate and the pass record over. The two
// differ only in their ids (`HeroEventIds`); records are looked up afresh at each use, since a reset replaces them.
#pragma once

#include "data/ids/AdsType.h"
#include "data/ids/BattlePassType.h"
#include "data/ids/CommanderID.h"
#include "data/ids/QuestType.h"
#include "events/bundles/EventBundleController.h"
#include "events/calendar/BaseEventController.h"

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace ostrabay {

class CategoryQuestController;
class IAPPassController;
struct EventBundleConfig;
struct EventHeroProgress;

struct HeroEventIds {
    EventConfigType kind;
    CommanderID commander;
    WindowID window;
    QuestCategoryType quests;
    AdsType ads;
    BattlePassType pass;
    IAPPassType levelPass;
    std::string_view source;    // The bundles' word in analytics.
    bool scrollsLightTheSummon; // Whether held scrolls, besides the free draw, light the summon's red dot.
};

class HeroEventController : public BaseEventController {
public:
    explicit HeroEventController(const HeroEventIds& ids) : _ids(ids) {}

    EventConfigType EventType() const override { return _ids.kind; }
    std::optional<FeatureType> Feature() const override { return FeatureType::EventHero; }
    std::optional<WindowID> Window() const override { return _ids.window; }
    const HeroEventIds& Ids() const { return _ids; }
    // For the home screen's popups: the time left while the feature is unlocked and the event open, else 0.
    float TimeRemainForPopup() const override;

    // Makes the bundles first, so that the season reset and the day step that follow count on them.
    void Initialize() override;
    void NewDay() override { CheckAndRefreshNewDay(); }

    EventHeroProgress& UserData() const;
    const std::deque<EventBundleConfig>& BundleTable() const;

    // The feature unlocked and the calendar's entry open. Changes nothing.
    bool IsRunning() const;
    // Event days since the entry's start, from 0.
    int GetIndexDay() const;
    // Once running and the clock synced, at the first check after the stored day's end: one more day logged in, the
    // day's gem draws and daily bundles start over, and the login quests hear of it. Saves.
    void CheckAndRefreshNewDay();
    // While running: the campaign reset, the day step and the quests' login count.
    void CheckActiveFeature();
    // What each redraw of the event's main-menu button runs first: `CheckActiveFeature`, which may reset and save. A
    // call made while one is under way (from a draw or a text look-up inside it) does nothing.
    void RefreshForMainMenu() override;
    // The main menu's test: the feature unlocked (its notice shown when asked) and the event open. Changes nothing,
    // so that the summon's pool, texts and icons may ask it at any time.
    bool CanShowButtonMainMenu(bool canShowNotice) const override;

    EventBundleController* GetBundle(int bundleId);
    std::vector<EventBundleController*> GetAllBundle();
    CategoryQuestController* Quests() const;
    IAPPassController* LevelPass() const;
    // The featured commander's level, 0 while it is not owned.
    int CommanderLevel() const;
    // Sets the level pass's exp to the featured commander's level; nothing while that is 0.
    void RefreshPassExp() const;
    // A claim on a reached level claims every claimable reward of the pass.
    void ClaimPassLevel(int level, const std::function<void()>& onRefresh) const;
    // Asks the store for the premium of a reached level that is not yet bought; nothing otherwise.
    void BuyPassLevel(int level) const;

    // Badges.
    bool CanShowNotiGacha() const;
    bool CanShowNotiQuest() const;
    bool CanShowNotiBundle() const;
    bool CanShowNotiPass() const;

protected:
    int SavedSeason() const override;
    int CurrentSeason(const BaseEventData& entry) const override;
    void ResetSeason(int season) override;

private:
    HeroEventIds _ids;
    std::vector<std::unique_ptr<EventBundleController>> _bundles;
    bool _checking = false;
};

class EventHeroController : public HeroEventController {
public:
    EventHeroController();
};

class EventHero2Controller : public HeroEventController {
public:
    EventHero2Controller();
};

} // namespace ostrabay
