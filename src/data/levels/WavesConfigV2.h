// The wave plan of one battle: waves of boats, each boat with its raiders, its delay, its speed and its lane.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/levels/BoatPathsConfig.h"

#include <string>
#include <vector>

namespace ostrabay {

struct ChapterRowCSV;
struct TowerDungeonRowCSV;

class WaveBoatConfigV2 {
public:
    // A campaign boat keeps its row's lane, clamped into the island's lanes.
    WaveBoatConfigV2(const ChapterRowCSV& row, const std::vector<BoatPathConfig>& paths);
    WaveBoatConfigV2(const TowerDungeonRowCSV& row, int attackerLevel, int iBoatPath,
                     const std::vector<BoatPathConfig>& paths);
    // A roguelike boat sails at a random speed and lets its raiders go at once.
    WaveBoatConfigV2(AttackerID attackerID, int quantity, float delay, int attackerLevel, int iBoatPath,
                     const std::vector<BoatPathConfig>& paths);

    float Delay() const { return _delay; } // Scaled seconds after the wave's previous boat, or its start.
    float WaitOtherTeam() const { return _waitOtherTeam; }
    AttackerID attackerID() const { return _attackerID; }
    int AttackerLevel() const { return _attackerLevel; }
    int Quantity() const { return _quantity; }
    float BoatSpeed() const { return _boatSpeed; }
    Vec3 DepartureLocation() const { return _departureLocation; }
    Vec3 DockingLocation() const { return _dockingLocation; }

    std::string ToString() const;

private:
    // Logs and clamps an index outside the lanes; with no lanes at all, logs and takes a default one.
    void TakePath(int index, const std::vector<BoatPathConfig>& paths, bool countInMessage);

    float _delay = 0;
    float _waitOtherTeam = 0;
    AttackerID _attackerID{};
    int _attackerLevel = 0;
    int _quantity = 0;
    float _boatSpeed = 0;
    Vec3 _departureLocation{0, 0, 0};
    Vec3 _dockingLocation{0, 0, 0};
};

class WaveConfigV2 {
public:
    explicit WaveConfigV2(std::vector<WaveBoatConfigV2> boats) : _boats(std::move(boats)) {}
    explicit WaveConfigV2(const std::vector<const ChapterRowCSV*>& rows, const std::vector<BoatPathConfig>& paths);
    // Each boat takes a lane of its own, drawn afresh; boats beyond the number of lanes wrap round them.
    WaveConfigV2(const std::vector<const TowerDungeonRowCSV*>& rows, int attackerLevel,
                 const std::vector<BoatPathConfig>& paths);

    const std::vector<WaveBoatConfigV2>& Boats() const { return _boats; }
    bool HasElite() const;
    std::string ToString() const;

private:
    std::vector<WaveBoatConfigV2> _boats;
};

class WavesConfigV2 {
public:
    WavesConfigV2() = default;
    explicit WavesConfigV2(std::vector<WaveConfigV2> waves) : _waves(std::move(waves)) {}

    const std::vector<WaveConfigV2>& Waves() const { return _waves; }
    bool HasElite() const;
    // A boss that is no elite.
    bool HasBoss() const;

private:
    std::vector<WaveConfigV2> _waves;
};

} // namespace ostrabay
