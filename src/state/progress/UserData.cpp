/*
 * Looks up counters by id, adding missing ones at zero, and resets values without removing
 * entries.
 */
#include "state/progress/UserData.h"

namespace ostrabay {

ValueUserData& ListValueUserData::GetItems(int itemId) {
    return UserDataLookup::Get(items, &ValueUserData::id, itemId);
}

void ListValueUserData::Reset() {
    for (ValueUserData& item : items)
        item.Reset();
}

} // namespace ostrabay
