/*
 * Builds a floor's waves from four tables: the number of waves, the sub-waves of each wave, the
 * boats of each sub-wave by difficulty, and the difficulty of each attacker. RuntimeInit must run
 * first, as it loads the tables and groups the attackers that the random draws pick from.
 * CanMakeFloor walks the same tables as GetWavesConfig without building anything, to tell
 * beforehand whether a floor can be made. Both turn the last sub-wave of the last wave into a Boss
 * one, so that replacement must stay the same in the two.
 */
#include "roguelike/waves/RoguelikeWaveConfig.h"

#include "data/Constant.h"
#include "data/troops/Classify.h"
#include "engine/core/Log.h"
#include "foundation/collections/RandomChoice.h"

#include <algorithm>

namespace ostrabay::Roguelike {

// The least and the most boats of one difficulty in this row's sub-wave; a value outside the six
// cases gets none.
std::pair<int, int> RoguelikeSubwaveRowCSV::Range(AttackerDifficultyID difficulty) const {
    switch (difficulty) {
    case AttackerDifficultyID::Easy: return {EasyMin, EasyMax};
    case AttackerDifficultyID::Normal: return {NormalMin, NormalMax};
    case AttackerDifficultyID::Hard: return {HardMin, HardMax};
    case AttackerDifficultyID::SuperHard: return {SuperHardMin, SuperHardMax};
    case AttackerDifficultyID::Elite: return {EliteMin, EliteMax};
    case AttackerDifficultyID::Boss: return {BossMin, BossMax};
    }
    return {0, 0};
}

// If an attacker is listed twice, the first row counts.
std::optional<AttackerDifficultyID> AttackerDifficultyCSV::FindDifficulty(AttackerID attackerID) const {
    for (const AttackerDifficultyRowCSV& row : _rows)
        if (row.AttackerID == attackerID)
            return row.Difficulty;
    return std::nullopt;
}

// Bosses take turns in row order: with three of them, floor 1 gives index 0, floor 3 gives index 2
// and floor 4 gives index 0 again.
std::optional<AttackerID> AttackerDifficultyCSV::GetBossAtFloor(int thFloor) const {
    std::vector<AttackerID> bosses;
    for (const AttackerDifficultyRowCSV& row : _rows)
        if (row.Difficulty == AttackerDifficultyID::Boss)
            bosses.push_back(row.AttackerID);
    if (bosses.empty())
        return std::nullopt;
    const int count = static_cast<int>(bosses.size());
    // The remainder of a negative number is negative in C++, so count is added to bring it back
    // into range: floor 0 with three bosses gives -1, then 2.
    return bosses[static_cast<size_t>(((thFloor - 1) % count + count) % count)];
}

// A floor without a row takes the count of the last row, so a table ending at floor 10 also serves
// floor 11. An empty table gives 0, which both callers treat as a failure.
int FloorWaveQuantityCSV::GetWaveCount(int thFloor) const {
    for (const FloorWaveQuantityRowCSV& row : _rows)
        if (row.Floor == thFloor)
            return row.WaveQuantity;
    return _rows.empty() ? 0 : _rows.back().WaveQuantity;
}

// iWave counts from 0 and the table from 1, so iWave 0 reads the rows of ThWave 1. Row order is
// kept, and it matters: callers replace the last entry of the final wave with Boss.
std::vector<AttackerDifficultyID> SubwaveTypeCSV::GetSubwaves(int iWave) const {
    std::vector<AttackerDifficultyID> types;
    for (const SubwaveTypeRowCSV& row : _rows)
        if (row.ThWave == iWave + 1)
            types.push_back(row.SubWaveType);
    if (types.empty())
        Log::Error("Not found wave {0}", iWave + 1);
    return types;
}

std::optional<std::pair<std::vector<AttackerDifficultyID>, float>>
RoguelikeSubwaveCSV::GetRandomSubwaveConfig(AttackerDifficultyID d) const {
    // 3 or 4: the upper end is left out.
    const int nBoat = Constant::Roguelike::SubwaveMinBoat +
                      RandomDraw::Index(Constant::Roguelike::SubwaveMaxBoat - Constant::Roguelike::SubwaveMinBoat);
    return GetRandomSubwaveConfig(d, nBoat);
}

// Each difficulty puts its minimum straight into boats and the rest, up to its maximum, into
// candidates, from which the missing boats are drawn. With Easy 1 to 3, Normal 1 to 2 and four
// boats wanted, one of each is certain, and two more come from two Easy and one Normal.
std::optional<std::pair<std::vector<AttackerDifficultyID>, float>>
RoguelikeSubwaveCSV::GetRandomSubwaveConfig(AttackerDifficultyID d, int nBoat) const {
    const auto row = std::ranges::find(_rows, d, &RoguelikeSubwaveRowCSV::SubwaveDifficulty);
    if (row == _rows.end()) {
        Log::Error("Not found subwaveDifficultyID {0}", d);
        return std::nullopt;
    }
    std::vector<AttackerDifficultyID> boats;
    std::vector<AttackerDifficultyID> candidates;
    for (const AttackerDifficultyID difficulty : EnumValues<AttackerDifficultyID>()) {
        const auto [min, max] = row->Range(difficulty);
        boats.insert(boats.end(), static_cast<size_t>(std::max(min, 0)), difficulty);
        candidates.insert(candidates.end(), static_cast<size_t>(std::max(max - min, 0)), difficulty);
    }
    const int mandatory = static_cast<int>(boats.size());
    if (nBoat < mandatory) {
        Log::Error("Config fail! resultBoats has {0} boat already!", mandatory);
        return std::nullopt;
    }
    // Checked before the loop, so the draws can't run out of candidates.
    if (static_cast<int>(candidates.size()) < nBoat - mandatory) {
        Log::Error("Config fail! candidateBoats has {0} boat!", static_cast<int>(candidates.size()));
        return std::nullopt;
    }
    for (int k = mandatory; k < nBoat; ++k) {
        const auto pick = candidates.begin() + RandomDraw::Index(static_cast<int>(candidates.size()));
        boats.push_back(*pick);
        // A drawn candidate is taken out, which keeps a difficulty from going past its maximum.
        candidates.erase(pick);
    }
    // Puts the drawn boats in among the mandatory ones by enum value. GetWavesConfig keeps this
    // order and gives the row's delay to the last boat.
    std::ranges::sort(boats);
    return std::pair(std::move(boats), row->DelayTime);
}

void RoguelikeWaveConfig::RuntimeInit() {
    _attackerDifficultyCSV.ApplyCSV(_attackerDifficultyTA);
    _floorWaveQuantityCSV.ApplyCSV(_floorWaveQuantityTA);
    _subwaveTypeCSV.ApplyCSV(_subwaveTypeTA);
    _subwaveCSV.ApplyCSV(_subwaveTA);
    // Cleared so that a second call doesn't list every attacker twice.
    _difficulties.clear();
    _attackers.clear();
    for (const AttackerID attackerID : EnumValues<AttackerID>()) {
        // Never drawn, so never looked up.
        if (std::ranges::find(Constant::NotReadyAttackers, attackerID) != Constant::NotReadyAttackers.end())
            continue;
        const std::optional<AttackerDifficultyID> difficulty = _attackerDifficultyCSV.FindDifficulty(attackerID);
        // An attacker without a row is logged but stays in play as Easy.
        if (!difficulty)
            Log::Error("Not found attacker {0}", attackerID);
        _difficulties[attackerID] = difficulty.value_or(AttackerDifficultyID::Easy);
        _attackers[_difficulties[attackerID]].push_back(attackerID);
    }
}

// Attackers that RuntimeInit skipped aren't in the map and read as Easy as well.
AttackerDifficultyID RoguelikeWaveConfig::ToDifficulty(AttackerID attackerID) const {
    const auto found = _difficulties.find(attackerID);
    return found != _difficulties.end() ? found->second : AttackerDifficultyID::Easy;
}

std::optional<AttackerID> RoguelikeWaveConfig::GetRandomAttacker(AttackerDifficultyID difficulty) const {
    const auto found = _attackers.find(difficulty);
    if (found == _attackers.end() || found->second.empty())
        return std::nullopt;
    return NovikExtensions::NVRandomElement(found->second);
}

// Tests the limits of the tables instead of one random result, so a yes holds for either boat
// count that may be drawn.
bool RoguelikeWaveConfig::CanMakeFloor(int thFloor) const {
    const int nWave = _floorWaveQuantityCSV.GetWaveCount(thFloor);
    if (nWave <= 0) {
        Log::Error("Roguelike | WaveConfig | floor {0} has no waves", thFloor);
        return false;
    }
    if (!_attackerDifficultyCSV.GetBossAtFloor(thFloor)) {
        Log::Error("Roguelike | WaveConfig | no boss for floor {0}", thFloor);
        return false;
    }
    for (int w = 0; w < nWave; ++w) {
        std::vector<AttackerDifficultyID> types = _subwaveTypeCSV.GetSubwaves(w);
        if (types.empty())
            return false;
        if (w == nWave - 1)
            types.back() = AttackerDifficultyID::Boss;
        for (const AttackerDifficultyID type : types) {
            const auto row = std::ranges::find(_subwaveCSV.rows(), type, &RoguelikeSubwaveRowCSV::SubwaveDifficulty);
            if (row == _subwaveCSV.rows().end()) {
                Log::Error("Not found subwaveDifficultyID {0}", type);
                return false;
            }
            int mandatory = 0;
            int most = 0;
            for (const AttackerDifficultyID difficulty : EnumValues<AttackerDifficultyID>()) {
                const auto [min, max] = row->Range(difficulty);
                mandatory += std::max(min, 0);
                most += std::max(max, min);
                // Boss is left out because its raider comes from GetBossAtFloor, already checked
                // above. The attacker drawn here is thrown away; only whether there is one counts.
                if (max > 0 && difficulty != AttackerDifficultyID::Boss && !GetRandomAttacker(difficulty)) {
                    Log::Error("Roguelike | WaveConfig | no raider of difficulty {0}", difficulty);
                    return false;
                }
            }
            // Both boat counts must work: minimums adding up to 4 would fail a draw of 3, and
            // maximums adding up to 3 would fail a draw of 4.
            if (mandatory > Constant::Roguelike::SubwaveMinBoat || most < Constant::Roguelike::SubwaveMaxBoat - 1) {
                Log::Error("Roguelike | WaveConfig | sub-wave {0} cannot make 3 and 4 boats", type);
                return false;
            }
        }
    }
    return true;
}

// One failure anywhere gives up the whole floor, never a part of it. The draws are made anew on
// each call, so two calls for the same floor can differ.
std::optional<WavesConfigV2> RoguelikeWaveConfig::GetWavesConfig(int thFloor,
                                                                 const std::vector<BoatPathConfig>& paths) const {
    const int nWave = _floorWaveQuantityCSV.GetWaveCount(thFloor);
    Log::Info("Roguelike | WaveConfig | thFloor {0} nWave {1}", thFloor, nWave);
    if (nWave <= 0) {
        Log::Error("Roguelike | WaveConfig | floor {0} has no waves", thFloor);
        return std::nullopt;
    }
    const std::optional<AttackerID> boss = _attackerDifficultyCSV.GetBossAtFloor(thFloor);
    std::vector<WaveConfigV2> waves;
    for (int w = 0; w < nWave; ++w) {
        std::vector<AttackerDifficultyID> types = _subwaveTypeCSV.GetSubwaves(w);
        if (types.empty())
            return std::nullopt;
        // Refilled for each wave and shared by its sub-waves, so boats of one wave get different
        // paths as long as there are enough.
        std::vector<int> freePaths;
        for (int p = 0; p < static_cast<int>(paths.size()); ++p)
            freePaths.push_back(p);
        if (w == nWave - 1)
            types.back() = AttackerDifficultyID::Boss;
        std::vector<WaveBoatConfigV2> boats;
        for (const AttackerDifficultyID type : types) {
            const auto subwave = _subwaveCSV.GetRandomSubwaveConfig(type);
            if (!subwave)
                return std::nullopt;
            const auto& [kinds, delay] = *subwave;
            for (size_t b = 0; b < kinds.size(); ++b) {
                const AttackerDifficultyID k = kinds[b];
                // Also drawn for a Boss boat, then replaced by the boss whose turn it is on this
                // floor.
                std::optional<AttackerID> raider = GetRandomAttacker(k);
                if (k == AttackerDifficultyID::Boss)
                    raider = boss;
                if (!raider) {
                    Log::Error("Roguelike | WaveConfig | no raider of difficulty {0}", k);
                    return std::nullopt;
                }
                int path = 0;
                // Boats beyond the number of paths go to path 0: with six paths and two sub-waves
                // of four boats, that is the seventh and eighth.
                if (freePaths.empty()) {
                    Log::Error("availableBoatPaths count {0}", 0);
                } else {
                    const auto pick = freePaths.begin() + RandomDraw::Index(static_cast<int>(freePaths.size()));
                    path = *pick;
                    freePaths.erase(pick);
                }
                const auto countOf = _boatAttackerCounts.find(k);
                const BoatAttackerCount count =
                    countOf != _boatAttackerCounts.end() ? countOf->second : BoatAttackerCount{};
                // The added 1 lets the maximum itself be drawn: 2 to 4 gives 2 plus 0, 1 or 2. A
                // maximum below the minimum still yields the minimum.
                const int quantity = count.min + RandomDraw::Index(std::max(count.max - count.min + 1, 1));
                const float drawn =
                    RandomDraw::Inclusive(Constant::Roguelike::BoatDelayMin, Constant::Roguelike::BoatDelayMax);
                // The last boat carries the sub-wave's own delay, the others a drawn one: of four
                // boats, b 0 to 2 use drawn and b 3 uses delay.
                const float boatDelay = b + 1 == kinds.size() ? delay : drawn;
                boats.emplace_back(*raider, quantity, boatDelay, thFloor, path, paths);
            }
        }
        waves.emplace_back(std::move(boats));
    }
    return WavesConfigV2(std::move(waves));
}

} // namespace ostrabay::Roguelike
