// The waves of a roguelike floor, generated afresh each time the floor is prepared: the floor decides how many waves,
// each wave is a row of sub-waves of one difficulty, each sub-wave 3 or 4 boats of raiders drawn by difficulty, and
// the last sub-wave of the last wave brings the floor's boss.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/levels/BoatPathsConfig.h"
#include "data/levels/WavesConfigV2.h"
#include "engine/core/OrderedMap.h"
#include "foundation/csv/BaseCSV.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace ostrabay::Roguelike {

// The numeric order is the order of the boats in a sub-wave.
ENUM(AttackerDifficultyID, Easy = 0, Normal = 1, Hard = 2, SuperHard = 3, Elite = 4, Boss = 5);

struct AttackerDifficultyRowCSV : BaseRowCSV {
    ostrabay::AttackerID AttackerID{};
    AttackerDifficultyID Difficulty = AttackerDifficultyID::Easy;

    FIELDS(AttackerDifficultyRowCSV, AttackerID, Difficulty)
};

struct FloorWaveQuantityRowCSV : BaseRowCSV {
    int Floor = 0; // From 1.
    int WaveQuantity = 0;

    FIELDS(FloorWaveQuantityRowCSV, Floor, WaveQuantity)
};

struct SubwaveTypeRowCSV : BaseRowCSV {
    int ThWave = 0; // From 1.
    int ThSubWave = 0;
    AttackerDifficultyID SubWaveType = AttackerDifficultyID::Easy;

    FIELDS(SubwaveTypeRowCSV, ThWave, ThSubWave, SubWaveType)
};

struct RoguelikeSubwaveRowCSV : BaseRowCSV {
    AttackerDifficultyID SubwaveDifficulty = AttackerDifficultyID::Easy;
    int EasyMin = 0, EasyMax = 0, NormalMin = 0, NormalMax = 0, HardMin = 0, HardMax = 0;
    int SuperHardMin = 0, SuperHardMax = 0, EliteMin = 0, EliteMax = 0, BossMin = 0, BossMax = 0;
    float DelayTime = 0; // Seconds, the delay of the sub-wave's last boat.

    FIELDS(RoguelikeSubwaveRowCSV, SubwaveDifficulty, EasyMin, EasyMax, NormalMin, NormalMax, HardMin, HardMax,
           SuperHardMin, SuperHardMax, EliteMin, EliteMax, BossMin, BossMax, DelayTime)

    // (min, max) boats of a difficulty.
    std::pair<int, int> Range(AttackerDifficultyID difficulty) const;
};

class AttackerDifficultyCSV : public BaseCSV<AttackerDifficultyRowCSV> {
public:
    // Easy, logged, for a kind without a row.
    std::optional<AttackerDifficultyID> FindDifficulty(AttackerID attackerID) const;
    // The bosses of the table in file order, one a floor, going round.
    std::optional<AttackerID> GetBossAtFloor(int thFloor) const;
};

class FloorWaveQuantityCSV : public BaseCSV<FloorWaveQuantityRowCSV> {
public:
    // A floor past the table keeps the last row's count; 0 for an empty table.
    int GetWaveCount(int thFloor) const;
};

class SubwaveTypeCSV : public BaseCSV<SubwaveTypeRowCSV> {
public:
    // The sub-wave types of wave `iWave` (from 0) in file order; empty, logged, for a wave without rows.
    std::vector<AttackerDifficultyID> GetSubwaves(int iWave) const;
};

class RoguelikeSubwaveCSV : public BaseCSV<RoguelikeSubwaveRowCSV> {
public:
    // The boats of one sub-wave of that difficulty, easiest first, and the delay of its last boat; none, logged, for
    // a difficulty without a row or a row that cannot make `nBoat` boats.
    std::optional<std::pair<std::vector<AttackerDifficultyID>, float>> GetRandomSubwaveConfig(AttackerDifficultyID d,
                                                                                              int nBoat) const;
    std::optional<std::pair<std::vector<AttackerDifficultyID>, float>>
    GetRandomSubwaveConfig(AttackerDifficultyID d) const;
};

struct BoatAttackerCount {
    int min = 1;
    int max = 1;

    FIELDS(BoatAttackerCount, min, max)
};

class RoguelikeWaveConfig {
public:
    OrderedMap<AttackerDifficultyID, BoatAttackerCount> _boatAttackerCounts; // Raiders per boat, both ends included.
    TextAsset _attackerDifficultyTA;
    TextAsset _floorWaveQuantityTA;
    TextAsset _subwaveTypeTA;
    TextAsset _subwaveTA;

    void RuntimeInit();

    // The plan of floor `thFloor` on an island with these lanes; none, logged, when a table cannot make a wave, so
    // that no battle starts on half a plan.
    std::optional<WavesConfigV2> GetWavesConfig(int thFloor, const std::vector<BoatPathConfig>& paths) const;
    // Whether every draw of that floor's plan succeeds: a row for each wave, compositions that make 3 and 4 boats,
    // raiders of every difficulty they may draw and a boss. Logs what is missing.
    bool CanMakeFloor(int thFloor) const;
    // A uniformly drawn raider of that difficulty among those that may come; none for a difficulty without one.
    std::optional<AttackerID> GetRandomAttacker(AttackerDifficultyID difficulty) const;
    // Answered from the table once per kind; a kind without a row is Easy.
    AttackerDifficultyID ToDifficulty(AttackerID attackerID) const;

    const Roguelike::AttackerDifficultyCSV& AttackerDifficultyCSV() const { return _attackerDifficultyCSV; }
    const Roguelike::FloorWaveQuantityCSV& FloorWaveQuantityCSV() const { return _floorWaveQuantityCSV; }
    const Roguelike::SubwaveTypeCSV& SubwaveTypeCSV() const { return _subwaveTypeCSV; }
    const Roguelike::RoguelikeSubwaveCSV& SubwaveCSV() const { return _subwaveCSV; }

    FIELDS(RoguelikeWaveConfig, _boatAttackerCounts, _attackerDifficultyTA, _floorWaveQuantityTA, _subwaveTypeTA,
           _subwaveTA)

private:
    Roguelike::AttackerDifficultyCSV _attackerDifficultyCSV;
    Roguelike::FloorWaveQuantityCSV _floorWaveQuantityCSV;
    Roguelike::SubwaveTypeCSV _subwaveTypeCSV;
    Roguelike::RoguelikeSubwaveCSV _subwaveCSV;
    // Filled by RuntimeInit: the tables never change afterwards.
    std::map<AttackerID, AttackerDifficultyID> _difficulties;
    std::map<AttackerDifficultyID, std::vector<AttackerID>> _attackers;
};

} // namespace ostrabay::Roguelike
