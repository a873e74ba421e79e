// An island as its text file draws it: a grid of 5 m tiles with their heights, ramps, houses, start tiles and docks,
// and its weather. docs/islands.md describes the format.
#pragma once

#include "battle/island/Island.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

class IslandMap {
public:
    static constexpr float TierHeight = 2.5f;
    static constexpr float TileSize = 5;
    // Boats set out this far from their dock, straight out to sea.
    static constexpr float SailDistance = 50;

    enum class Kind { Sea, Ground, Ramp, House, MainHouse };
    struct Tile {
        Kind kind = Kind::Sea;
        int tier = 0;       // 0 beach, 1 and 2 the cliffs above it; a ramp's lower end
        Vec2i rise{0};      // a ramp: the way it climbs, one step in x or z
        bool start = false; // a start area
        bool dock = false;  // a sea tile where a boat lands
    };

    // Throws `ContentError` naming `file` and the line for anything it cannot read.
    static IslandMap Parse(std::string_view text, const std::string& file);
    static IslandMap Load(const std::string& key); // "islands/1-1"

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    // Column 0 is the west edge (smallest x), row 0 the north edge (largest z).
    const Tile& at(int column, int row) const { return _tiles[row * _columns + column]; }
    bool Inside(int column, int row) const { return column >= 0 && row >= 0 && column < _columns && row < _rows; }
    bool IsLand(int column, int row) const { return Inside(column, row) && at(column, row).kind != Kind::Sea; }
    // The tile's corner of smallest x and z, on whole metres, at its ground height (a ramp's foot).
    Vec3 Corner(int column, int row) const;
    float Height(int column, int row) const { return at(column, row).tier * TierHeight; }

    const std::string& file() const { return _file; }
    const WeatherConfig& weather() const { return _weather; }
    const std::string& palette() const { return _palette; }
    // The health that every house of the island starts a battle with.
    float houseHealth() const { return _houseHealth; }
    // The flat tile of the first battle's lesson, by the numbers of its area's name (from 1), or none.
    const std::optional<Vec2i>& lessonArea() const { return _lessonArea; }
    // The tile named beside it for the second team; the lessons do not send it there.
    const std::optional<Vec2i>& secondLessonArea() const { return _secondLessonArea; }
    // The direction, on the ground and whole, from a tile towards the nearest sea (forward when there is none).
    Vec3 SeaArrow(int column, int row) const;
    // For a dock tile: the way out to sea, away from its land neighbour.
    Vec3 DockOutward(int column, int row) const;

private:
    std::string _file;
    int _columns = 0;
    int _rows = 0;
    std::vector<Tile> _tiles;
    WeatherConfig _weather;
    std::string _palette;
    float _houseHealth = House::TotalHealthDefault;
    std::optional<Vec2i> _lessonArea;
    std::optional<Vec2i> _secondLessonArea;
};

} // namespace ostrabay
