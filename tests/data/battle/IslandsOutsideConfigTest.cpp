/*
 * Loads named islands from JSON and looks them up both ways, by scene key and by name. A miss
 * gives an empty name or a null island.
 */
#include "data/battle/IslandsOutsideConfig.h"
#include "data/battle/IslandsPreview.h"
#include "engine/core/Serialize.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

TEST(IslandsOutsideConfig, TheFirstIslandOfASceneNamesIt) {
    LogCapture log;
    const auto islands = FromJson<IslandsOutsideConfig>(
        R"({"islands": {"Gull Rock": {"assetReferenceGUID": "islands/a"}, "Tern Cay": {"assetReferenceGUID": "islands/a"}}})",
        JsonStyle::Authored);
    // Both islands share this scene, so the answer relies on the authored order being kept while
    // parsing.
    EXPECT_EQ(islands.GetIslandName("islands/a"), "Gull Rock");
    EXPECT_EQ(islands.GetIslandName("islands/b"), "");
    EXPECT_EQ(islands.GetIsland("Nowhere"), nullptr);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("IslandsOutsideConfig | Not found island Nowhere")));
    EXPECT_TRUE(FromJson<IslandsPreview>("{}").islandPreviews.empty());
}

} // namespace
} // namespace ostrabay
