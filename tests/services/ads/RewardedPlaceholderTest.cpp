/*
 * Shows the ad card in the active scene and checks that it answers its caller once: true after
 * WatchSeconds, false when the close button ends it sooner.
 */
#include "services/ads/RewardedPlaceholder.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

#include <optional>

namespace ostrabay {
namespace {

class RewardedPlaceholderTest : public EngineTest {
protected:
    Node* Card() { return Scene::active().FindDescendant("AdPlaceholder"); }
    std::optional<bool> watched;
};

TEST_F(RewardedPlaceholderTest, OnlyACardWatchedToTheEndCountsAsWatched) {
    RewardedPlaceholder::Show("Win", [this](bool result) { watched = result; });
    RunFor(RewardedPlaceholder::WatchSeconds - 0.5);
    ASSERT_TRUE(Card());
    // Tests for an empty optional, meaning no answer yet, which differs from an answer of false.
    EXPECT_FALSE(watched);
    RunFor(1);
    EXPECT_EQ(watched, true);
    Step();
    EXPECT_FALSE(Card());

    watched.reset();
    RewardedPlaceholder::Show("Win", [this](bool result) { watched = result; });
    RunFor(2);
    Node* close = Card()->FindDescendant("buttonClose");
    ASSERT_TRUE(close);
    close->RequireComponent<Button>().onClick();
    EXPECT_EQ(watched, false);
    // Runs past the full watch time, where a timer left over from the closed card would turn the
    // answer to true.
    RunFor(RewardedPlaceholder::WatchSeconds);
    EXPECT_EQ(watched, false) << "told once";
}

} // namespace
} // namespace ostrabay
