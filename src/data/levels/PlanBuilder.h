// Groups the boat rows of one level into waves 1 to the highest wave number, keeping the rows' order.
#pragma once

#include <algorithm>
#include <vector>

namespace ostrabay::PlanBuilder {

// Rows whose wave is below 1 belong to no wave; a number that no row uses gives a wave without boats.
template <class Row>
std::vector<std::vector<const Row*>> ByWave(const std::vector<const Row*>& rows) {
    int waves = 0;
    for (const Row* row : rows)
        waves = std::max(waves, row->Wave);
    std::vector<std::vector<const Row*>> grouped(waves);
    for (const Row* row : rows)
        if (row->Wave >= 1)
            grouped[row->Wave - 1].push_back(row);
    return grouped;
}

} // namespace ostrabay::PlanBuilder
