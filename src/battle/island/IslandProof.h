// Proves of a built island what the battle rules silently rely on: level tiers joined by ramps on one connected
// walkable mesh, a clear sea, well-formed gather areas and houses, and boat lanes over open water with room to land.
#pragma once

#include "battle/island/IslandBuilder.h"

#include <string>
#include <vector>

namespace ostrabay {

struct IslandProof {
    // Metres between any two docks.
    static constexpr float MinDockSpacing = 10;
    // A lane may be this much shorter or longer than the standard sail.
    static constexpr float LaneTolerance = 5;
    static constexpr int MinStartAreas = 5;
    static constexpr int MinLandingPoints = 12;
    // Under the sea's surface, nothing solid this close.
    static constexpr float ClearWater = 4;

    // Width and length of the five hulls, in the order of `BoatID`, in metres.
    struct Hull {
        float width, length;
    };
    static constexpr Hull Hulls[5] = {{2.4f, 6}, {2.8f, 7}, {3.2f, 8.5f}, {3.8f, 10}, {4.2f, 11}};

    // Every problem found, each a sentence; the island must have been prepared for battle.
    static std::vector<std::string> Check(const IslandMap& map, const BuiltIsland& built);

    // The screens, in pixels, on which the first battle's lesson must show its area.
    struct Pixels {
        int width, height;
    };
    static constexpr Pixels LessonScreens[] = {{540, 960}, {1080, 2400}, {768, 1024}};
    // That the first battle's lesson can point at its area and tap it, on an island that names one; the screen's size
    // is as it was afterwards.
    static std::vector<std::string> CheckLesson(const BuiltIsland& built);
};

} // namespace ostrabay
