/*
 * Loads a small counting asset through the cache to check sharing by key, release and failed
 * loads.
 */
#include "engine/core/Assets.h"

#include "engine/core/Error.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

// An asset that counts its loads; a key that starts with "bad" fails to load.
struct Counted {
    static Counted Load(const std::string& key) {
        if (key.starts_with("bad"))
            throw ContentError(key, 0, "no such thing");
        // The running count stamps each successful load: crate gets 1, barrel 2, and crate after
        // its release 3. A failing key throws before it is counted.
        return Counted{key, ++loads};
    }
    std::string key;
    int load = 0;
    static inline int loads = 0;
};

using AssetsTest = EngineTest;

TEST_F(AssetsTest, AnAssetLoadsOnceByKeyAndLivesOnWithItsHoldersAfterItsRelease) {
    // The count is static and outlives a test, so it starts again here.
    Counted::loads = 0;
    const std::shared_ptr<const Counted> first = Assets::Load<Counted>("units/crate");
    EXPECT_EQ(Assets::Load<Counted>("units/crate"), first);
    EXPECT_NE(Assets::Load<Counted>("units/barrel"), first);
    EXPECT_EQ(Counted::loads, 2);

    Assets::Release<Counted>("units/crate");
    EXPECT_FALSE(Assets::IsLoaded<Counted>("units/crate"));
    EXPECT_EQ(first->key, "units/crate") << "the holder keeps it";
    EXPECT_EQ(Assets::Load<Counted>("units/crate")->load, 3);

    EXPECT_THROW(Assets::Load<Counted>("bad/key"), ContentError);
    EXPECT_FALSE(Assets::IsLoaded<Counted>("bad/key")) << "a failure is tried again next time";
}

} // namespace
} // namespace ostrabay
