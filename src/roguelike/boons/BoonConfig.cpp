/*
 * Turns three CSV assets into tables and answers the chance questions of a boon draw. Floor
 * lookups fall back to the highest row, while lookups by rank or commander count need an exact key
 * and give 0 without one. DrawAmongValid makes a choice from such weights and returns an index, so
 * the weights must stand in the order of the enum or list the caller indexes with it. RuntimeInit
 * has to run before the tables are read.
 */
#include "roguelike/boons/BoonConfig.h"

#include "engine/core/Log.h"
#include "foundation/collections/RandomChoice.h"

#include <algorithm>
#include <numeric>

namespace ostrabay::Roguelike {

namespace {

// The row of that key, or the last row when the key lies past the table; null for an empty table.
template <class Row, class Key>
const Row* RowOrLast(const std::vector<Row>& rows, Key key, int value) {
    if (rows.empty()) {
        Log::Error("Not found floor {0}", value);
        return nullptr;
    }
    for (const Row& row : rows)
        if (row.*key == value)
            return &row;
    // The fallback is the row with the highest key, wherever it sits in the table. With keys 1, 2
    // and 5, floor 9 takes row 5 silently; floor 3 takes it too, but with a warning, since it is a
    // gap and not a floor past the end.
    const Row* last = &rows.front();
    for (const Row& row : rows)
        if (row.*key > last->*key)
            last = &row;
    if (value < last->*key)
        Log::Warning("Not found floor {0}, the last row stands in", value);
    return last;
}

} // namespace

std::vector<float> NewHeroFloorToRarityCSV::GetRarityRates(int floor) const {
    const auto* row = RowOrLast(_rows, &NewHeroFloorToRarityRowCSV::Floor, floor);
    if (!row)
        return {};
    return {row->Common, row->Epic, row->Legendary, row->Mythic, row->Ascended};
}

std::vector<float> NewHeroFloorToBoonRarityCSV::GetRarityRates(int floor) const {
    const auto* row = RowOrLast(_rows, &NewHeroFloorToBoonRarityRowCSV::Floor, floor);
    if (!row)
        return {};
    return {row->Normal, row->Great, row->Jackpot};
}

BoonRarity NewHeroFloorToBoonRarityCSV::GenerateRandomRarity(int floor) const {
    const std::vector<float> rates = GetRarityRates(floor);
    // The index is -1 only for an empty list of rates, so an empty table gives Normal; three
    // weights of 0 give an equal draw.
    const int index = DrawAmongValid(rates, std::vector<bool>(rates.size(), true));
    return index < 0 ? BoonRarity::Normal : static_cast<BoonRarity>(index);
}

float HeroInBattleToBoonRateCSV::GetRate(HeroRarityID heroRarityID, int rank) const {
    for (const HeroInBattleToBoonRateRowCSV& row : _rows) {
        if (row.Rank != rank)
            continue;
        switch (heroRarityID) {
        case HeroRarityID::Common: return row.Common;
        case HeroRarityID::Epic: return row.Epic;
        case HeroRarityID::Legendary: return row.Legendary;
        case HeroRarityID::Mythic: return row.Mythic;
        case HeroRarityID::Ascended: return row.Ascended;
        }
        return 0;
    }
    Log::Error("Not found floor {0}", rank); // The table's own wording, though it is keyed by rank.
    return 0;
}

void BoonConfig::RuntimeInit() {
    _newHeroFloorToRarityCSV.ApplyCSV(_newHeroFloorToRarityTextAsset);
    _newHeroFloorToBoonRarityCSV.ApplyCSV(_newHeroFloorToBoonRarityTextAsset);
    _heroInBattleToBoonRateCSV.ApplyCSV(_heroInBattleToBoonRateTextAsset);
}

float BoonConfig::CommanderCountToGenerateNewHeroRate(int commanderCount) const {
    if (const float* rate = _commanderCountToGenerateNewHeroRate.Find(commanderCount))
        return *rate;
    // The 0 that follows rules out a new hero for this count, and the draw turns to the commanders
    // already in battle.
    Log::Error("CommanderCountToGenerateNewHeroRate fail! commanderCount {0}", commanderCount);
    return 0;
}

float BoonConfig::CommanderRankStatBonus(int rank) const {
    if (const float* bonus = _commanderRankStatBonus.Find(rank))
        return *bonus;
    Log::Error("CommanderRankStatBonus fail! rank {0}", rank);
    return 0;
}

int DrawAmongValid(const std::vector<float>& weights, const std::vector<bool>& valid) {
    // Weights keep their positions so that the drawn index still fits the caller's list. {50, 30,
    // 20} with the middle one invalid becomes {50, 0, 20}, and index 0 wins 5 times in 7.
    std::vector<float> kept(weights.size(), 0.f);
    std::vector<int> candidates;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (i < valid.size() && valid[i]) {
            kept[i] = std::max(weights[i], 0.f);
            candidates.push_back(static_cast<int>(i));
        }
    }
    if (candidates.empty())
        return -1;
    if (std::accumulate(kept.begin(), kept.end(), 0.f) <= 0)
        return RandomUtil::RandomElementInList(candidates);
    // A draw of exactly 0 stops on a leading zero weight: it belongs to the first real one.
    const int index = RandomUtil::RandomElementWithWeight(kept);
    if (kept[static_cast<size_t>(index)] > 0)
        return index;
    // The sum is above 0 here, so a positive weight exists: {0, 0, 20} drawn as 0 becomes 2.
    return static_cast<int>(std::ranges::find_if(kept, [](float weight) { return weight > 0; }) - kept.begin());
}

} // namespace ostrabay::Roguelike
