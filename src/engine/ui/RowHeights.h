// The heights of a long list's rows, kept so that where any row starts, and which row holds any offset, are found in
// a few steps even for a million rows. Sums are doubles, which stay exact to the unit far beyond that.
#pragma once

#include <functional>
#include <vector>

namespace ostrabay {

class RowHeights {
public:
    void Reset(int count, const std::function<float(int)>& heightOf);
    void Set(int index, float height);

    int count() const { return static_cast<int>(_heights.size()); }
    float height(int index) const { return _heights[index]; }
    // The sum of the heights of the rows before `index`; the whole sum for `count()`.
    double Before(int index) const;
    double total() const { return Before(count()); }
    // The row that spans `offset`: the last whose start is at or before it. 0 before the first, the last after it.
    int RowAt(double offset) const;

private:
    std::vector<float> _heights;
    // A binary indexed tree of the heights: entry i holds the sum of the rows (i - lowbit(i), i].
    std::vector<double> _tree;
};

} // namespace ostrabay
