// The game's one publish-subscribe channel: whoever changed something that screens show posts an `EventID`.
#pragma once

#include "engine/core/Signal.h"
#include "foundation/events/EventID.h"

#include <any>

namespace ostrabay {

// Listeners are called at once, in registration order, from the list as it stood when the post began. An exception
// from a listener ends the post and reaches the poster.
class EventDispatcher {
public:
    // The payload, or an empty `std::any` for none; its type for each id is listed with `EventID`'s users.
    using Listener = Callback<const std::any&>;

    static void RegisterListener(EventID eventID, const Listener& callback);
    static void PostEvent(EventID eventID, const std::any& param = {});
    // Removes the most recently added equal listener.
    static void RemoveListener(EventID eventID, const Listener& callback);
    static void ClearAllListener();

    template <class Owner, class Method>
    static void RegisterListener(EventID eventID, Owner* owner, Method method) {
        RegisterListener(eventID, Listener(owner, method));
    }

    template <class Owner, class Method>
    static void RemoveListener(EventID eventID, Owner* owner, Method method) {
        RemoveListener(eventID, Listener(owner, method));
    }

    // Whether the id has an entry, empty or not.
    static bool HasKey(EventID eventID);
    // The listeners whose owners are still there, over all ids: a number that must not grow as screens come and go.
    static size_t ListenerCount();
};

} // namespace ostrabay
