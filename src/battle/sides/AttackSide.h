// The raiders' side of a battle: it runs the waves as one cancellable chain, launching each boat after its own delay
// and the next wave once the field is clear, and declares the win when the final wave is beaten.
#pragma once

#include "battle/sides/Side.h"
#include "data/levels/WavesConfigV2.h"
#include "engine/core/Cancel.h"

#include <functional>
#include <memory>

namespace ostrabay {

class AttackCrew;

class AttackSide : public Side {
public:
    // Builds and launches the crew of one boat; it may throw when the boat cannot be made.
    using CrewMaker = std::function<std::unique_ptr<AttackCrew>(AttackSide& side, const WaveBoatConfigV2& boat)>;

    // Seconds of game time between a clear field and the next wave.
    static constexpr double WavePause = 1;

    void PrepareBattle(Battlefield* battlefield, Island* island, Side* opponent, const GameConfig& config,
                       WavesConfigV2 waves, CrewMaker crewMaker);
    // Starts the chain at `startWaveIndex` without waiting for it.
    void StartBattle(int startWaveIndex);
    void RestartWaves() { StartBattle(_iWaveToRestart); }
    // Ends the current wave for a revive: the chain stops and every raider dies; the next chain restarts the
    // current wave or skips it.
    void ReviveBattle(bool restartOrSkipCurrentWave);
    Task<> SinkOldBoats();
    void OnboardPauseSpawnBoat(bool isPause) { _onboardPauseSpawnBoat = isPause; }
    // The testers' boat: one boat of that raider, level and crew sails at once on a lane drawn from the island's,
    // beside the waves, which wait for it as for their own before they end.
    void CheatRequestSpawnBoat(AttackerID attackerID, int level, int quantity);

    void OnEndGame() override;
    Task<> ClearBattle() override;

    const WavesConfigV2& StoryWaves() const { return _storyWaves; }
    bool StoryDoneSpawn() const { return _storyDoneSpawn; }
    int iWave() const { return _iWave; }
    int iWaveToRestart() const { return _iWaveToRestart; }
    bool IsLastWave() const { return WaveCount() == _iWave + 1; }

    // When a wave is over, and when a revive ends the current one.
    Signal<> onCurrentWaveEnd;
    Signal<>* CurrentWaveEndNotice() override { return &onCurrentWaveEnd; }
    // A boss's boat is launched: the battle window shows its notice.
    Signal<AttackerID> onBossBoat;
    // A wave begins, after NextWave is posted and before its boats set off: the roguelike run holds them here.
    Signal<int> onWaveStarting;

protected:
    void OnAllTeamDie() override;
    // Ends the battle as won, while the game is in battle.
    virtual void RequestWin();

private:
    int WaveCount() const { return static_cast<int>(_storyWaves.Waves().size()); }
    Task<> StoryStartWaves(int startWaveIndex, CancelToken cancel);
    void OnAllWavesLaunched();
    Task<> StartCommonWave(WaveConfigV2 wave, bool isFinal, CancelToken cancel);
    Task<> StartCommonBoat(WaveBoatConfigV2 boat, CancelToken cancel);

    WavesConfigV2 _storyWaves;
    CrewMaker _crewMaker;
    bool _storyDoneSpawn = false;
    int _iWave = 0;
    int _iWaveToRestart = 0;
    CancelSource _waveCancel;
    bool _onboardPauseSpawnBoat = false;
};

} // namespace ostrabay
