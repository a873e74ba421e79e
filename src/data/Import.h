// The steps that fold flat import rows into the structures that the configs hold.
#pragma once

#include "data/items/BaseItemConfig.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ostrabay {

// The steps that the configs' Convert operations share. They fold flat spreadsheet rows (the members named ...Csv), in
// which an entry with three rewards is three rows with one key, into the structures that the game reads. They are for
// authoring tools: content/config holds the folded form, and the running game never calls them.
namespace Import {

// Empties `entries`, lets `fold` put each row into it, and drops the rows.
template <class Entries, class Row, class Fold>
void Rebuild(Entries& entries, std::vector<Row>& rows, Fold fold) {
    entries.clear();
    std::ranges::for_each(rows, fold);
    rows.clear();
}

// Rows after an entry's first leave its columns blank; these keep a blank from replacing a value.
template <class T>
void TakeLarger(T& stored, T value) {
    stored = std::max(stored, value);
}

template <class T>
void TakeIfPositive(T& stored, T value) {
    if (value > T{}) {
        stored = value;
    }
}

template <class T>
void TakeIfSet(T& stored, const T& value) {
    if (value != T{}) {
        stored = value;
    }
}

inline void AppendIfAny(std::vector<BaseItem>& items, const BaseItemConfig& item) {
    if (item.quantity > 0) {
        items.push_back(item.ConvertBaseItem());
    }
}

} // namespace Import

} // namespace ostrabay
