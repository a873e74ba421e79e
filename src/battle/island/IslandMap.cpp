/*
 * Reads an island's text into a grid of tiles and answers questions of place and direction about
 * it. Load fetches the text by key for Parse, which goes line by line in two phases: settings up
 * to "map:", then rows of two-character tiles. A line that breaks the format ends the parse with
 * an exception, so no half-read map gets out. Corner, SeaArrow and DockOutward work on the
 * finished grid, where rows count southward while world z grows northward, hence their flipped
 * signs.
 */
#include "battle/island/IslandMap.h"

#include "engine/core/Color.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"

#include <array>
#include <deque>
#include <locale>
#include <sstream>

namespace ostrabay {

namespace {

// Returns a view into the caller's text, which must outlive it. The "\r" is in the set because
// getline leaves it on lines that end the Windows way.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Succeeds only when the number takes up the whole text: "2.5" passes, "2.5x" stops short of the
// end and fails. The classic locale keeps the dot as decimal point whatever the global locale is.
bool ParseFloat(const std::string& text, float& value) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return static_cast<bool>(stream >> value) && stream.eof();
}

bool ParseInt(const std::string& text, int& value) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return static_cast<bool>(stream >> value) && stream.eof();
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

} // namespace

IslandMap IslandMap::Load(const std::string& key) {
    const std::string file = key + ".txt";
    return Parse(Content::Read(file), file);
}

IslandMap IslandMap::Parse(std::string_view text, const std::string& file) {
    IslandMap map;
    map._file = file;
    bool inMap = false;
    int lineNumber = 0;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        // Counted before blank lines and comments are skipped, so that errors give the line as an
        // editor shows it.
        ++lineNumber;
        // Throws, so the code after a failed check may rely on it, as when the weather, fog and
        // color are dereferenced below.
        const auto fail = [&](const std::string& problem) { throw ContentError(file, lineNumber, problem); };
        const std::string_view line = Trim(raw);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (!inMap) {
            const auto colon = line.find(':');
            if (colon == std::string_view::npos)
                fail("expected \"name: value\"");
            const std::string_view name = Trim(line.substr(0, colon));
            const std::vector<std::string> values = Words(line.substr(colon + 1));
            // There is no way back from here: later lines are read as tile rows, so settings have
            // to stand above "map:".
            if (name == "map") {
                inMap = true;
            } else if (name == "weather" && !values.empty() && values.size() <= 2) {
                const auto weather = ParseEnum<WeatherID>(values[0]);
                if (!weather)
                    fail("unknown weather \"" + values[0] + "\"");
                map._weather._weatherID = *weather;
                if (values.size() == 2 && !ParseFloat(values[1], map._weather._density))
                    fail("the density \"" + values[1] + "\" is no number");
            } else if (name == "fog" && values.size() == 3) {
                const auto fog = ParseEnum<FogID>(values[0]);
                const auto color = Color::FromText(values[1]);
                if (!fog || !color || (values[2] != "on" && values[2] != "off"))
                    fail("expected \"fog: Fog0..Fog3 #rrggbb on|off\"");
                map._weather._fogID = *fog;
                map._weather._fogColor = *color;
                map._weather._enableFog = values[2] == "on";
            } else if (name == "palette" && values.size() == 1) {
                map._palette = values[0];
            } else if (name == "houses" && values.size() == 1) {
                if (!ParseFloat(values[0], map._houseHealth) || map._houseHealth <= 0)
                    fail("the house health \"" + values[0] + "\" is no positive number");
            } else if (name == "lesson" && (values.size() == 2 || values.size() == 4)) {
                std::array<Vec2i, 2> tiles{};
                for (size_t pair = 0; pair < values.size() / 2; ++pair)
                    if (!ParseInt(values[2 * pair], tiles[pair].x) || !ParseInt(values[2 * pair + 1], tiles[pair].y) ||
                        tiles[pair].x < 1 || tiles[pair].y < 1)
                        fail("expected \"lesson: COLUMN ROW [COLUMN ROW]\", each from 1");
                map._lessonArea = tiles[0];
                if (values.size() == 4)
                    map._secondLessonArea = tiles[1];
            } else {
                fail("unknown or malformed setting \"" + std::string(name) + "\"");
            }
            continue;
        }
        const std::vector<std::string> tokens = Words(line);
        // A line of other blank characters than spaces and tabs (a vertical tab, say) is as blank as an empty one.
        if (tokens.empty())
            continue;
        // The first row sets the width. Equal rows are what makes the index row * columns + column
        // find the right tile.
        if (map._columns == 0)
            map._columns = static_cast<int>(tokens.size());
        if (static_cast<int>(tokens.size()) != map._columns)
            fail("row " + std::to_string(map._rows + 1) + " has " + std::to_string(tokens.size()) + " tiles, not " +
                 std::to_string(map._columns));
        for (const std::string& token : tokens) {
            Tile tile;
            if (token.size() != 2)
                fail("tile \"" + token + "\" is not two characters");
            if (token[0] == '~') {
                if (token[1] != '~' && token[1] != 'D')
                    fail("sea tile \"" + token + "\" must be ~~ or ~D");
                tile.dock = token[1] == 'D';
            } else if (token[0] >= '0' && token[0] <= '2') {
                tile.tier = token[0] - '0';
                tile.kind = Kind::Ground;
                switch (token[1]) {
                case '.': break;
                case 'S': tile.start = true; break;
                case 'H': tile.kind = Kind::MainHouse; break;
                case 'h': tile.kind = Kind::House; break;
                case '>':
                case '<':
                case '^':
                case 'v':
                    if (tile.tier == 2)
                        fail("ramp \"" + token + "\" climbs above the top tier");
                    tile.kind = Kind::Ramp;
                    // Here y stands for world z, so '^' (north) is +1, the reverse of the row
                    // steps in SeaArrow. "1>" has its foot at 2.5 m and climbs east to 5 m.
                    tile.rise = token[1] == '>'   ? Vec2i(1, 0)
                                : token[1] == '<' ? Vec2i(-1, 0)
                                : token[1] == '^' ? Vec2i(0, 1)
                                                  : Vec2i(0, -1);
                    break;
                default: fail("unknown tile \"" + token + "\"");
                }
            } else {
                fail("unknown tile \"" + token + "\"");
            }
            map._tiles.push_back(tile);
        }
        ++map._rows;
    }
    if (map._rows == 0)
        throw ContentError(file, lineNumber, "no \"map:\" rows");
    return map;
}

// The integer halves put the world's origin on a tile corner, for odd counts too. With 8 columns
// and 8 rows, tile (0, 0) has x = (0 - 4) * 5 = -20 and z = (4 - 1 - 0) * 5 = 15, and covers z
// from 15 to 20.
Vec3 IslandMap::Corner(int column, int row) const {
    const float x = (column - _columns / 2) * TileSize;
    const float z = (_rows / 2 - 1 - row) * TileSize;
    return {x, Height(column, row), z};
}

Vec3 IslandMap::SeaArrow(int column, int row) const {
    // Breadth first over the grid from this tile; the first step of the shortest way to sea gives the direction.
    const Vec2i steps[4] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}}; // north (+z), west, east, south in rows
    // The index in steps of the first move that led to each tile, or -1 while it is unreached.
    std::vector<int> firstStep(_tiles.size(), -1);
    std::deque<Vec2i> queue;
    for (int s = 0; s < 4; ++s) {
        const Vec2i next{column + steps[s].x, row + steps[s].y};
        // Sea right beside the tile wins at once, in the order of steps: with sea to both north
        // and east the arrow points north. Beyond the grid counts as sea.
        if (!Inside(next.x, next.y) || !IsLand(next.x, next.y))
            return Vec3(steps[s].x, 0, -steps[s].y);
        if (firstStep[next.y * _columns + next.x] < 0) {
            firstStep[next.y * _columns + next.x] = s;
            queue.push_back(next);
        }
    }
    while (!queue.empty()) {
        const Vec2i here = queue.front();
        queue.pop_front();
        for (const Vec2i& step : steps) {
            const Vec2i next = here + step;
            // IsLand is false off the grid, so this check also keeps the indexing below in bounds.
            if (!IsLand(next.x, next.y))
                return Vec3(steps[firstStep[here.y * _columns + here.x]].x, 0,
                            -steps[firstStep[here.y * _columns + here.x]].y);
            if (firstStep[next.y * _columns + next.x] < 0) {
                // Each tile inherits the first move of the one it was reached from, so no way has
                // to be traced back. From the middle of a 5 by 5 grid of land, the search leaves
                // over the north edge and gives (0, 0, 1).
                firstStep[next.y * _columns + next.x] = firstStep[here.y * _columns + here.x];
                queue.push_back(next);
            }
        }
    }
    return Math::Forward;
}

// Sums the directions away from each land neighbour, so land on two adjoining sides gives a
// diagonal: north and west add up to (1, 0, -1), which is then brought to length 1.
Vec3 IslandMap::DockOutward(int column, int row) const {
    Vec3 outward{0};
    const Vec2i steps[4] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    for (const Vec2i& step : steps)
        if (IsLand(column + step.x, row + step.y))
            outward -= Vec3(step.x, 0, -step.y);
    return Math::Normalized(outward);
}

} // namespace ostrabay
