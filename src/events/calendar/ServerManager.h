// The event calendar of the run: the list that the live settings hand over under the key "events", and whether it
// came from a fetch. Every calendar-driven feature asks it for its entry by kind at each use, since a later list
// replaces the earlier one's entries. The run's one is `Shared<ServerManager>()`.
#pragma once

#include "events/calendar/BaseEventData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ostrabay {

class ServerManager {
public:
    // Takes the list from `jsonValue`, a JSON array of entries. Text that is no array leaves an empty list, and an
    // entry that cannot be read is left out; both are logged. `IsSyncData` takes the value passed either way.
    void LoadData(bool isSyncData, const std::string& jsonValue);
    // Recomputes every entry's dates and season at `now`; the day rollover calls it.
    void InitAllEvent(std::int64_t now);
    // The first entry of that kind, or null. Valid until the next `LoadData`.
    const BaseEventData* GetEvent(EventConfigType eventType) const;
    BaseEventData* GetEvent(EventConfigType eventType);

    const std::vector<BaseEventData>& Events() const { return _events; }
    bool IsSyncData() const { return _isSyncData; }

    // Hands the live settings' calendar to the run's one, and lets the shop's passes and offers read it.
    static void Register();

private:
    std::vector<BaseEventData> _events;
    bool _isSyncData = false;
};

} // namespace ostrabay
