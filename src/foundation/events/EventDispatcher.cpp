/*
 * Keeps one shared map from event id to signal and calls the signal's listeners synchronously when
 * that id is posted. Registering creates the entry, and removing a listener leaves the entry in
 * place even when it was the last. An emptied entry goes away only at the next post of its id, or
 * when everything is cleared.
 */
#include "foundation/events/EventDispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"

#include <map>

namespace ostrabay {

namespace {

// Lives for the run; a scene change leaves it alone.
struct Listeners {
    std::map<EventID, Signal<const std::any&>> byId;
};

std::map<EventID, Signal<const std::any&>>& listeners() {
    return Shared<Listeners>().byId;
}

// Only logs: the caller carries on after either error, so each has to cope with a null callback
// itself.
void Validate(EventID eventID, const EventDispatcher::Listener& callback) {
    if (!callback)
        Log::Error("AddListener, event {0}, callback = null !!", eventID);
    if (eventID == EventID::None)
        Log::Error("RegisterListener, event = None !!");
}

} // namespace

void EventDispatcher::RegisterListener(EventID eventID, const Listener& callback) {
    Validate(eventID, callback);
    // The entry is made before the callback is checked, so a null callback still makes HasKey
    // true, with nothing in the signal.
    Signal<const std::any&>& signal = listeners()[eventID];
    if (callback)
        signal.Add(callback);
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    auto& map = listeners();
    const auto found = map.find(eventID);
    if (found == map.end()) {
        Log::Info("No listeners for this event : {0}", eventID);
        return;
    }
    // RemoveListener does not prune, so this is where an entry without listeners is dropped. The
    // next post of the id then takes the branch above.
    if (found->second.empty()) {
        Log::Info("PostEvent {0}, but no listener remain, Remove this key", eventID);
        map.erase(found);
        return;
    }
    // The signal calls a snapshot, so listeners may register, remove or clear the map as it runs.
    const Signal<const std::any&> signal = found->second;
    signal(param);
}

void EventDispatcher::RemoveListener(EventID eventID, const Listener& callback) {
    Validate(eventID, callback);
    auto& map = listeners();
    const auto found = map.find(eventID);
    if (found == map.end()) {
        Log::Error("RemoveListener, not found key : {0}", eventID);
        return;
    }
    found->second.Remove(callback);
}

void EventDispatcher::ClearAllListener() {
    listeners().clear();
}

bool EventDispatcher::HasKey(EventID eventID) {
    return listeners().contains(eventID);
}

size_t EventDispatcher::ListenerCount() {
    size_t count = 0;
    for (const auto& [id, signal] : listeners())
        count += signal.size();
    return count;
}

} // namespace ostrabay
