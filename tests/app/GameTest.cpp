/*
 * Checks two static helpers of Game without starting the engine: reading a window size from text,
 * and choosing the save folder from the environment.
 */
#include "app/Game.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ostrabay {
namespace {

TEST(GameTest, ReadsAWindowSizeAndRefusesAnythingElse) {
    const Game::Size size = Game::ParseSize("1080x2400");
    EXPECT_EQ(size.width, 1080);
    EXPECT_EQ(size.height, 2400);
    for (const char* wrong : {"", "540", "540x", "x960", "540x960x2", "-540x960", "540 x 960", "10x10", "540x99999"})
        EXPECT_THROW(Game::ParseSize(wrong), std::invalid_argument) << wrong;
}

TEST(GameTest, KeepsSavesInTheUsersDataFolder) {
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Game::DefaultDataDirectory(), "/data/ostrabay");
    // Cleared first, because the folder under HOME is expected when XDG_DATA_HOME is not set.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Game::DefaultDataDirectory(), "/home/player/.local/share/ostrabay");
}

} // namespace
} // namespace ostrabay
