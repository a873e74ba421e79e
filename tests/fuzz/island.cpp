// An island drawn by hand, as content/islands/ holds them.
#include "battle/island/IslandMap.h"
#include "engine/core/Error.h"
#include "fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ostrabay;
    try {
        const IslandMap map = IslandMap::Parse(fuzz::Text(data, size), "islands/fuzz.txt");
        // Asks for the corner of each cell the parsed map claims to have, so a size that its rows
        // do not back is met here.
        for (int row = 0; row < map.rows(); ++row)
            for (int column = 0; column < map.columns(); ++column)
                (void)map.Corner(column, row);
    } catch (const ContentError&) {
    }
    return 0;
}
