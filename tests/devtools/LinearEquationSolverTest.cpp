// The sample solver: a system that needs a row swap, a singular one, and the wrong shapes.
#include "devtools/samples/LinearEquationSolver.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ostrabay {
namespace {

TEST(LinearEquationSolverTest, SolvesASystemWhoseFirstPivotIsZero) {
    // y + z = 5, x + z = 4, x + y = 3: x = 1, y = 2, z = 3.
    LinearEquationSolver::Matrix M{{0, 1, 1, 5}, {1, 0, 1, 4}, {1, 1, 0, 3}};
    ASSERT_TRUE(LinearEquationSolver::Solve(M));
    EXPECT_NEAR(M[0][3], 1, 1e-5);
    EXPECT_NEAR(M[1][3], 2, 1e-5);
    EXPECT_NEAR(M[2][3], 3, 1e-5);
}

TEST(LinearEquationSolverTest, ASingularSystemOrAWrongShapeIsRefused) {
    LinearEquationSolver::Matrix singular{{1, 2, 3}, {2, 4, 6}};
    EXPECT_FALSE(LinearEquationSolver::Solve(singular));
    LinearEquationSolver::Matrix empty;
    EXPECT_THROW(LinearEquationSolver::Solve(empty), std::invalid_argument);
    LinearEquationSolver::Matrix square{{1, 2}, {3, 4}};
    EXPECT_THROW(LinearEquationSolver::Solve(square), std::invalid_argument);
}

} // namespace
} // namespace ostrabay
