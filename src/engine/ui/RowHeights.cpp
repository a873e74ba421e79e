#include "engine/ui/RowHeights.h"

#include <algorithm>
#include <bit>

namespace ostrabay {

void RowHeights::Reset(int count, const std::function<float(int)>& heightOf) {
    _heights.resize(std::max(count, 0));
    _tree.assign(_heights.size() + 1, 0);
    for (int index = 0; index < static_cast<int>(_heights.size()); ++index) {
        _heights[index] = std::max(heightOf(index), 0.f);
        _tree[index + 1] += _heights[index];
        // Building in place: each entry passes its sum on to its parent once.
        if (const size_t parent = (index + 1) + ((index + 1) & -(index + 1)); parent < _tree.size())
            _tree[parent] += _tree[index + 1];
    }
}

void RowHeights::Set(int index, float height) {
    height = std::max(height, 0.f);
    const double change = double{height} - _heights[index];
    _heights[index] = height;
    for (size_t at = index + 1; at < _tree.size(); at += at & -at)
        _tree[at] += change;
}

double RowHeights::Before(int index) const {
    double sum = 0;
    for (size_t at = std::clamp(index, 0, count()); at > 0; at -= at & -at)
        sum += _tree[at];
    return sum;
}

int RowHeights::RowAt(double offset) const {
    if (_heights.empty())
        return 0;
    // Descends the tree for the most rows whose heights sum to no more than the offset.
    size_t rows = 0;
    double sum = 0;
    for (size_t step = std::bit_floor(_heights.size()); step > 0; step >>= 1)
        if (rows + step <= _heights.size() && sum + _tree[rows + step] <= offset) {
            rows += step;
            sum += _tree[rows];
        }
    return static_cast<int>(std::min(rows, _heights.size() - 1));
}

} // namespace ostrabay
