/*
 * Orders commanders by rarity through one shared template and finds the place of a defender class
 * in a fixed list. The two sorts differ only in how they get the commander's id from an element,
 * and both return a new list.
 */
#include "state/helpers/CommanderSort.h"

#include "data/Constant.h"
#include "data/commanders/CommanderExts.h"

#include <algorithm>

namespace ostrabay::GameUtils {

namespace {

// Highest rarity first, and the input order among equals.
template <class T, class Commander>
std::vector<T> ByRarity(const std::vector<T>& items, Commander commanderOf) {
    std::vector<std::pair<HeroRarityID, size_t>> order;
    for (size_t i = 0; i < items.size(); ++i)
        order.emplace_back(CommanderExts::ToRarityID(commanderOf(items[i])), i);
    // This sort is not stable by itself, so the position breaks ties: rarities 1, 3, 1 give the
    // positions 1, 0, 2.
    std::ranges::sort(order, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<T> sorted;
    for (const auto& [rarity, position] : order)
        sorted.push_back(items[position]);
    return sorted;
}

} // namespace

std::vector<CommanderID> SortCommanderID(const std::vector<CommanderID>& commanderIds) {
    return ByRarity(commanderIds, [](CommanderID id) { return id; });
}

std::vector<BaseItem> SortCommander(const std::vector<BaseItem>& commanders) {
    return ByRarity(commanders, [](const BaseItem& item) { return CommanderID(item.Id); });
}

int GetIndexDefenderClassID(DefenderClassID defenderClass) {
    const auto found = std::ranges::find(Constant::DefenderClassIDs, defenderClass);
    // The first listed class has index 0 too, so the result alone does not tell the two cases
    // apart.
    return found == Constant::DefenderClassIDs.end()
               ? 0
               : static_cast<int>(std::distance(Constant::DefenderClassIDs.begin(), found));
}

} // namespace ostrabay::GameUtils
