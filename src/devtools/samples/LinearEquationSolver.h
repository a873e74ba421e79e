// A developer's sample: solves a linear system held as an n x (n + 1) augmented matrix.
#pragma once

#include <vector>

namespace ostrabay {

class LinearEquationSolver {
public:
    using Matrix = std::vector<std::vector<float>>;

    // Gaussian elimination in place, a zero pivot swapped with a lower row that has a non-zero entry in its column,
    // then back substitution: the solution is left in the last column. False when the system is singular. A matrix of
    // the wrong shape throws std::invalid_argument.
    static bool Solve(Matrix& M);
};

} // namespace ostrabay
