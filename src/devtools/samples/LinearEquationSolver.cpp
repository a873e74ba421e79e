/*
 * Reduces the matrix to upper triangular form column by column, then works upwards from the last
 * row to get one unknown at a time. For rows 2 1 5 and 4 3 11 the factor is 2, the second row
 * becomes 0 1 1, and the unknowns come out as 1 and then (5 - 1) / 2 = 2.
 */
#include "devtools/samples/LinearEquationSolver.h"

#include <stdexcept>
#include <utility>

namespace ostrabay {

bool LinearEquationSolver::Solve(Matrix& M) {
    const size_t rows = M.size();
    if (rows == 0)
        throw std::invalid_argument("The matrix must at least have one row.");
    for (const std::vector<float>& row : M)
        if (row.size() != rows + 1)
            throw std::invalid_argument("The algorithm must be provided with a (n x n+1) matrix.");
    for (size_t column = 0; column < rows; ++column) {
        if (M[column][column] == 0) {
            size_t swap = column + 1;
            while (swap < rows && M[swap][column] == 0)
                ++swap;
            // No row left can serve as pivot, so the matrix stays partly reduced when this
            // returns.
            if (swap == rows)
                return false;
            std::swap(M[column], M[swap]);
        }
        for (size_t row = column + 1; row < rows; ++row) {
            const float factor = M[row][column] / M[column][column];
            for (size_t each = column; each <= rows; ++each)
                M[row][each] -= factor * M[column][each];
        }
    }
    // The test comes before the decrement, so the unsigned index ends after row 0 without wrapping
    // inside the loop.
    for (size_t row = rows; row-- > 0;) {
        float value = M[row][rows];
        for (size_t each = row + 1; each < rows; ++each)
            value -= M[row][each] * M[each][rows];
        M[row][rows] = value / M[row][row];
    }
    return true;
}

} // namespace ostrabay
