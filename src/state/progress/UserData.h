// The small counters and claim flags that every feature record is made of.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <deque>
#include <functional>

namespace ostrabay {

// A counter, or a claim flag where 0 means not claimed yet.
struct ValueUserData {
    int id = 0;
    int value = 0;

    ValueUserData() = default;
    explicit ValueUserData(int id, int value = 0) : id(id), value(value) {}

    bool CanClaim() const { return value == 0; }
    bool IsClaimed() const { return value != 0; }
    void Claim() { ++value; }
    void Reset() { value = 0; }

    FIELDS(ValueUserData, id, WITHIN(value, 0, NoLimit))
};

// Counters looked up by id, made on first use.
struct ListValueUserData {
    int id = 0;
    std::deque<ValueUserData> items;

    ValueUserData& GetItems(int itemId);
    void Reset();

    FIELDS(ListValueUserData, id, items)
};

using ValueUserDataDic = OrderedMap<int, ValueUserData>;

// One slot of a shop: how many were bought in the current period.
struct DailyShopProgress {
    int id = 0;
    int limit = 0;

    DailyShopProgress() = default;
    explicit DailyShopProgress(int id) : id(id) {}

    void BuyBundle() { ++limit; }
    void Reset() { limit = 0; }

    FIELDS(DailyShopProgress, id, WITHIN(limit, 0, NoLimit))
};

using DailyShopProgressDic = OrderedMap<int, DailyShopProgress>;
using DailyShopDictionary = OrderedMap<int, DailyShopProgress>;

namespace UserDataLookup {

// The entry under `key`, made with that key first. Never saves.
template <class Map>
auto& Get(Map& map, const typename Map::key_type& key) {
    using Value = typename Map::mapped_type;
    if (auto* found = map.Find(key))
        return *found;
    return map.try_emplace(key, Value(key)).first->second;
}

// The entry of a list whose `field` is `key`, appended with that key first. Never saves.
template <class List, class Field, class Key>
auto& Get(List& list, Field field, Key key) {
    for (auto& entry : list)
        if (std::invoke(field, entry) == key)
            return entry;
    return list.emplace_back(key);
}

} // namespace UserDataLookup

} // namespace ostrabay
