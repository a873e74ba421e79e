// The keyed look-ups of the configs: plain ones, and those that store an empty entry for a missing key.
#pragma once

#include "engine/core/OrderedMap.h"

#include <algorithm>
#include <deque>

namespace ostrabay {

// The look-ups that the configs share. A list that can grow at run time is a deque, so that an entry keeps its address
// while others are added.
namespace Lookup {

// The first entry whose `field` equals `key`, or null.
template <class Entries, class Field, class Key>
auto* Find(Entries& entries, Field field, const Key& key) {
    const auto found = std::ranges::find(entries, key, field);
    return found == std::end(entries) ? nullptr : &*found;
}

// The entry under `key`, or null.
template <class Map, class Key>
auto* Find(Map& entries, const Key& key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

// An entry that holds nothing but its key. Shop rows remember that they were made so, which keeps them off sale.
template <class Entry, class Field, class Key>
Entry Blank(Field field, Key key) {
    Entry entry;
    entry.*field = key;
    if constexpr (requires { entry.isAuthored; }) {
        entry.isAuthored = false;
    }
    return entry;
}

// The entry with that key; a missing one is stored blank first, and stays for the rest of the run.
template <class Entry, class Field, class Key>
Entry& GetOrCreate(std::deque<Entry>& entries, Field field, Key key) {
    Entry* found = Find(entries, field, key);
    return found ? *found : entries.emplace_back(Blank<Entry>(field, key));
}

template <class Entry, class Field, class Key>
Entry& GetOrCreate(OrderedMap<Key, Entry>& entries, Field field, Key key) {
    Entry* found = Find(entries, key);
    return found ? *found : entries[key] = Blank<Entry>(field, key);
}

// The entry at `index`, or null outside the list.
template <class Entries>
auto* At(Entries& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

// The entry at `index`, or the nearest one outside the list; null when the list is empty.
template <class Entries>
auto* Nearest(Entries& entries, int index) {
    return entries.empty() ? nullptr : &entries[std::clamp(index, 0, static_cast<int>(entries.size()) - 1)];
}

} // namespace Lookup

} // namespace ostrabay
