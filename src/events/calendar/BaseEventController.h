// The common base of the calendar-driven events: it finds the event's calendar entry, answers whether the event is
// open and how long it has left, and runs the season reset whose steps every such event shares. A subclass names its
// kind, its saved season and what a new season resets; it registers itself with REGISTER_EVENT_CONTROLLER, and the
// hub makes one of each with every new hub (docs/events.md).
#pragma once

#include "data/ids/EventConfigType.h"
#include "data/ids/FeatureType.h"
#include "data/ids/WindowID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ostrabay {

struct BaseEventData;

class BaseEventController {
public:
    virtual ~BaseEventController() = default;

    virtual EventConfigType EventType() const = 0;
    // The feature whose unlock the event's main-menu entry tests; none for an event without one.
    virtual std::optional<FeatureType> Feature() const { return std::nullopt; }
    // The window that shows the event, for the home screen's popups; none for an event without one.
    virtual std::optional<WindowID> Window() const { return std::nullopt; }

    // Called once by the hub after making the controller: by default the season reset.
    virtual void Initialize() { CheckAndReset(); }
    // The hub's day and week rollovers, after the calendar has been recomputed.
    virtual void NewDay() {}
    virtual void NewWeek() {}

    // Whether the fetched calendar is in.
    bool IsSyncData() const;
    // The calendar's entry of this kind now, whichever list is loaded; null when it has none. Looked up at each call,
    // since a fetched list replaces the one read at start-up. Valid within the caller's call only.
    const BaseEventData* ConfigServer() const;
    // False before the fetched calendar is in, and when it has no entry of this kind.
    bool IsOpen() const;
    // Seconds to the entry's end; -1 without an entry or before its start. Answers from the start-up list too.
    std::int64_t GetTimeRemain() const;
    // For the home screen's popups: `GetTimeRemain` while the feature is unlocked, else 0.
    virtual float TimeRemainForPopup() const;

    // The event's button on the main menu (`ButtonEvent`). At each redraw it first runs the checks that a visit of
    // the home screen owes the event (by default the season reset), then shows while `CanShowButtonMainMenu` holds,
    // counting down `MainMenuTimeRemain`.
    virtual void RefreshForMainMenu() { CheckAndReset(); }
    // The feature unlocked (its notice shown when asked) and the event open.
    virtual bool CanShowButtonMainMenu(bool canShowNotice) const;
    virtual std::int64_t MainMenuTimeRemain() const { return GetTimeRemain(); }
    // An end further off than this is none that a player waits for (the shipped calendar runs open events for
    // decades): its countdown is not shown.
    static constexpr std::int64_t FarEndSeconds = 365LL * 24 * 3600;
    static bool ShowsCountdown(std::int64_t timeRemain) { return timeRemain < FarEndSeconds; }

    // The season reset: nothing before the fetched calendar is in, without an entry or before its first season; a new
    // season resets the record to it; otherwise, once the event has closed, `OnEventClosed`.
    void CheckAndReset();

protected:
    // The season number kept in the event's record.
    virtual int SavedSeason() const = 0;
    // The entry's season number that the record follows: its running season unless said otherwise.
    virtual int CurrentSeason(const BaseEventData& entry) const;
    // Whether the record is of an earlier season than `current`.
    virtual bool IsNewSeason(int saved, int current) const { return saved < current; }
    // Starts the record afresh at `season`.
    virtual void ResetSeason(int season) = 0;
    // The event is shut and its season not new: what it leaves over is settled here.
    virtual void OnEventClosed() {}
};

// Makes one of each registered event controller, in the order of their kinds.
namespace EventControllers {

using Factory = std::function<std::unique_ptr<BaseEventController>()>;
bool Register(EventConfigType kind, Factory factory);
std::vector<std::unique_ptr<BaseEventController>> MakeAll();

} // namespace EventControllers

#define REGISTER_EVENT_CONTROLLER(Type, kind)                                                                          \
    [[maybe_unused]] static const bool isRegisteredEvent##Type =                                                       \
        ::ostrabay::EventControllers::Register(kind, [] { return std::make_unique<Type>(); })

} // namespace ostrabay
