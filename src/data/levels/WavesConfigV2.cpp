/*
 * Turns table rows or roguelike values into boats that carry everything they need, with the lane's
 * two end points copied in. The constructors resolve the lane through TakePath, so later changes
 * to rows or paths do not reach a finished plan. Campaign boats name their lane, while tower and
 * dungeon waves deal out shuffled ones. The elite and boss queries classify the attackers of the
 * finished boats.
 */
#include "data/levels/WavesConfigV2.h"

#include "data/Constant.h"
#include "data/levels/ChapterCSV.h"
#include "data/levels/TowerDungeonCSV.h"
#include "data/troops/Classify.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/collections/RandomChoice.h"

#include <algorithm>
#include <numeric>

namespace ostrabay {

WaveBoatConfigV2::WaveBoatConfigV2(const ChapterRowCSV& row, const std::vector<BoatPathConfig>& paths)
    : _delay(row.Delay), _waitOtherTeam(row.WaitOtherTeamTime), _attackerID(row.attackerID),
      _attackerLevel(row.AttackerLevel), _quantity(row.Quantity), _boatSpeed(row.BoatSpeed) {
    TakePath(row.BoatPath, paths, true);
}

WaveBoatConfigV2::WaveBoatConfigV2(const TowerDungeonRowCSV& row, int attackerLevel, int iBoatPath,
                                   const std::vector<BoatPathConfig>& paths)
    : _delay(row.Delay), _waitOtherTeam(row.WaitOtherTeamTime), _attackerID(row.attackerID),
      _attackerLevel(attackerLevel), _quantity(row.Quantity), _boatSpeed(row.BoatSpeed) {
    TakePath(iBoatPath, paths, false);
}

// _waitOtherTeam is not set here and keeps its default of 0. The speed is drawn once, at
// construction, and then stays fixed for this boat.
WaveBoatConfigV2::WaveBoatConfigV2(AttackerID attackerID, int quantity, float delay, int attackerLevel, int iBoatPath,
                                   const std::vector<BoatPathConfig>& paths)
    : _delay(delay), _attackerID(attackerID), _attackerLevel(attackerLevel), _quantity(quantity),
      _boatSpeed(RandomDraw::Inclusive(Constant::Roguelike::BoatSpeedMin, Constant::Roguelike::BoatSpeedMax)) {
    TakePath(iBoatPath, paths, false);
}

void WaveBoatConfigV2::TakePath(int index, const std::vector<BoatPathConfig>& paths, bool countInMessage) {
    if (paths.empty()) {
        Log::Error("Setup fail! Check boatPaths in island config!");
        // The default-constructed lane supplies the end points declared in BoatPathConfig, so the
        // boat still gets a departure and a docking point that differ.
        const BoatPathConfig fallback;
        _departureLocation = fallback.departureLocation;
        _dockingLocation = fallback.dockingLocation;
        return;
    }
    const int count = static_cast<int>(paths.size());
    if (index < 0 || index >= count) {
        if (countInMessage)
            Log::Error("Setup fail! pathIndex {0} pathsCount {1}", index, count);
        else
            Log::Error("Setup fail! pathIndex {0}", index);
        // With 4 lanes, index 7 becomes 3 and -2 becomes 0. The empty case has returned above, so
        // the upper bound is at least 0.
        index = std::clamp(index, 0, count - 1);
    }
    _departureLocation = paths[index].departureLocation;
    _dockingLocation = paths[index].dockingLocation;
}

std::string WaveBoatConfigV2::ToString() const {
    return Format("Boat: {0}, Quantity: {1}, Level {2}, Delay: {3}", _attackerID, _quantity, _attackerLevel, _delay);
}

WaveConfigV2::WaveConfigV2(const std::vector<const ChapterRowCSV*>& rows, const std::vector<BoatPathConfig>& paths) {
    for (const ChapterRowCSV* row : rows)
        _boats.emplace_back(*row, paths);
}

WaveConfigV2::WaveConfigV2(const std::vector<const TowerDungeonRowCSV*>& rows, int attackerLevel,
                           const std::vector<BoatPathConfig>& paths) {
    // More boats than lanes is reported but not refused; the remaining boats share lanes. The
    // check for rows guards front().
    if (rows.size() > paths.size() && !rows.empty())
        Log::Error("WaveConfigV2 | Fail at pool {0}", rows.front()->PoolLevel);
    std::vector<int> lanes(paths.size());
    // Fills in 0, 1, 2 and so on, so that the shuffle yields each lane index exactly once.
    std::iota(lanes.begin(), lanes.end(), 0);
    NovikExtensions::NVShuffle(lanes);
    // Three lanes shuffled to 2, 0, 1 serve five boats as 2, 0, 1, 2, 0. With no lanes the index
    // is 0, which avoids a remainder by zero and leaves TakePath to log and use its default.
    for (size_t k = 0; k < rows.size(); ++k)
        _boats.emplace_back(*rows[k], attackerLevel, lanes.empty() ? 0 : lanes[k % lanes.size()], paths);
}

bool WaveConfigV2::HasElite() const {
    // False for a wave without boats, which a gap in the wave numbers can produce.
    return std::ranges::any_of(_boats,
                               [](const WaveBoatConfigV2& boat) { return Classify::NVIsElite(boat.attackerID()); });
}

std::string WaveConfigV2::ToString() const {
    std::string text;
    for (const WaveBoatConfigV2& boat : _boats)
        text += boat.ToString() + "\n";
    return text;
}

bool WavesConfigV2::HasElite() const {
    return std::ranges::any_of(_waves, &WaveConfigV2::HasElite);
}

bool WavesConfigV2::HasBoss() const {
    return std::ranges::any_of(_waves, [](const WaveConfigV2& wave) {
        return std::ranges::any_of(wave.Boats(), [](const WaveBoatConfigV2& boat) {
            // Both tests are needed because the classifications may overlap; an attacker that
            // counts as both shows up in HasElite alone.
            return Classify::NVIsBoss(boat.attackerID()) && !Classify::NVIsElite(boat.attackerID());
        });
    });
}

} // namespace ostrabay
