/*
 * Runs the raiders' waves as coroutines tied to one cancel source. A chain goes from wave to wave,
 * a wave starts its boats in order, and a boat becomes a crew that joins the side's teams; the
 * chain then waits until no team is left. The win is requested once the final wave is launched and
 * the teams are gone, whichever comes last. A revive cancels the chain and notes where the next
 * one starts, which begins when the waves are restarted.
 */
#include "battle/sides/AttackSide.h"

#include "battle/BattleWorldHooks.h"
#include "battle/island/Island.h"
#include "battle/sides/AttackCrew.h"
#include "data/audio/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "data/troops/Classify.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "state/flow/GameManager.h"

#include <stdexcept>

namespace ostrabay {

void AttackSide::PrepareBattle(Battlefield* battlefield, Island* island, Side* opponent, const GameConfig& config,
                               WavesConfigV2 waves, CrewMaker crewMaker) {
    Side::PrepareBattle(battlefield, island, SideID::Attack, opponent, config);
    _waveCancel.Renew();
    _storyWaves = std::move(waves);
    _crewMaker = std::move(crewMaker);
    _storyDoneSpawn = false;
    _iWave = 0;
    _iWaveToRestart = 0;
}

void AttackSide::StartBattle(int startWaveIndex) {
    // ReviveBattle and OnEndGame leave the source cancelled, so a new chain needs a renewed one
    // before it takes its token.
    _waveCancel.Renew();
    StoryStartWaves(startWaveIndex, _waveCancel.token());
}

Task<> AttackSide::StoryStartWaves(int startWaveIndex, CancelToken cancel) {
    _storyDoneSpawn = false;
    int i = startWaveIndex;
    for (; i < WaveCount(); i = _iWave + 1) {
        _iWave = i;
        const bool isFinal = WaveCount() == _iWave + 1;
        co_await StartCommonWave(_storyWaves.Waves()[i], isFinal, cancel);
        // This comes before the wait for an empty field: the last crew dies during that wait, and
        // OnAllTeamDie asks for the win only if the flag is already set.
        if (isFinal)
            OnAllWavesLaunched();
        co_await WaitUntil([this] { return Teams().empty(); }, cancel);
        co_await Delay(WavePause, cancel);
        onCurrentWaveEnd();
    }
    // After a full run the index stands one past the last wave: with three waves it ends at 3. It
    // still equals the start index only when the loop body did not run.
    _iWave = i;
    // A revive that skipped the final wave leaves nothing to launch.
    if (i == startWaveIndex)
        OnAllWavesLaunched();
}

void AttackSide::OnAllWavesLaunched() {
    _storyDoneSpawn = true;
    // An empty final wave, or a final boat that could not be made, leaves no crew whose death would tell.
    if (Teams().empty())
        RequestWin();
}

Task<> AttackSide::StartCommonWave(WaveConfigV2 wave, bool isFinal, CancelToken cancel) {
    Log::Info("AttackSide | StartCommonWave iWave {0}", _iWave);
    if (const std::string& music = Config().Audio().music.BattleFinalWave(); isFinal && !music.empty())
        Shared<AudioMixer>().PlayMusic(music);
    EventDispatcher::PostEvent(EventID::NextWave, _iWave);
    onWaveStarting(_iWave);
    // Not awaited, so old boats go down while the first new boat is still counting its delay.
    SinkOldBoats();
    // Boats are awaited one after another, so their delays add up: delays of 2 and 3 seconds
    // launch boats at 2 and 5 seconds, if nothing pauses them.
    for (const WaveBoatConfigV2& boat : wave.Boats())
        co_await StartCommonBoat(boat, cancel);
}

Task<> AttackSide::StartCommonBoat(WaveBoatConfigV2 boat, CancelToken cancel) {
    co_await Delay(boat.Delay(), cancel);
    if (_onboardPauseSpawnBoat)
        co_await WaitWhile([this] { return _onboardPauseSpawnBoat; }, cancel);
    // The horn calls the whole island, wherever the boat comes from; boats that set out together blow it once.
    if (const BattleWorldHooks& hooks = Shared<BattleWorldHooks>(); hooks.playSound)
        if (const std::string horn = Config().Audio().Sound().Battle().StartWaves(boat.attackerID()); !horn.empty())
            hooks.playSound(horn, std::nullopt);
    if (Classify::NVIsBoss(boat.attackerID()))
        onBossBoat(boat.attackerID());
    // A boat that fails is logged and dropped here, so that the exception does not end the whole
    // chain; the wave goes on with its next boat.
    try {
        if (!_crewMaker)
            throw std::runtime_error("nothing builds raider crews");
        std::unique_ptr<AttackCrew> crew = _crewMaker(*this, boat);
        if (!crew)
            throw std::runtime_error("no crew for boat " + boat.ToString());
        if (crew->TroopCount() == 0) {
            // Nothing would ever end a crew that nobody is in, nor the wave that waits for it.
            crew->SinkBoat();
            throw std::runtime_error("not one raider could be made for boat " + boat.ToString() +
                                     "; the crew counts as gone");
        }
        // From here the side owns the crew, and the wave's wait for an empty field includes it.
        AddTeam(std::move(crew));
    } catch (const std::exception& error) {
        Log::Error("AttackSide StartWaves Exception {0}", error.what());
    }
}

void AttackSide::CheatRequestSpawnBoat(AttackerID attackerID, int level, int quantity) {
    const BoatPathsConfig* lanes = island() ? island()->BoatPaths() : nullptr;
    const std::vector<BoatPathConfig> paths = lanes ? lanes->Paths() : std::vector<BoatPathConfig>{};
    const int lane = paths.empty() ? 0 : Random::Range(0, static_cast<int>(paths.size()));
    // The boat uses the waves' current token, so a revive or the end of the game also cancels it
    // while it waits to launch.
    StartCommonBoat(WaveBoatConfigV2(attackerID, quantity, 0, level, lane, paths), _waveCancel.token());
}

// The short random pause follows only a crew that still had a boat, so crews sunk in earlier waves
// add no delay.
Task<> AttackSide::SinkOldBoats() {
    const CancelToken cancel = _waveCancel.token();
    for (Team* team : DeadTeams())
        if (auto* crew = dynamic_cast<AttackCrew*>(team); crew && crew->SinkBoat())
            co_await Delay(Random::Range(0.1f, 0.25f), cancel);
}

void AttackSide::ReviveBattle(bool restartOrSkipCurrentWave) {
    // The chain stops before the raiders die, or it could take the emptied field for a beaten wave
    // and move on. The flag is cleared first for a like reason: these deaths must not count as a
    // win.
    _waveCancel.Cancel();
    onCurrentWaveEnd();
    _storyDoneSpawn = false;
    for (Team* team : Teams())
        if (auto* crew = dynamic_cast<AttackCrew*>(team))
            crew->CommandSuicide();
    // Reviving in wave 2 gives 2 for a restart and 3 for a skip. Skipping the final wave gives the
    // wave count, which the next chain treats as nothing left to launch.
    _iWaveToRestart = restartOrSkipCurrentWave ? _iWave : _iWave + 1;
}

void AttackSide::OnEndGame() {
    Side::OnEndGame();
    _waveCancel.Cancel();
}

Task<> AttackSide::ClearBattle() {
    for (Team* team : Teams())
        if (auto* crew = dynamic_cast<AttackCrew*>(team))
            crew->ClearBoat();
    co_return;
}

void AttackSide::OnAllTeamDie() {
    if (_storyDoneSpawn)
        RequestWin();
}

void AttackSide::RequestWin() {
    if (GameManager* game = GameManager::Ins(); game && game->IsBattling()) {
        Log::Info("AttackSide | won: {0} raiders fallen, none standing", DeadTroopCount());
        game->RequestEndBattle(true);
    }
}

} // namespace ostrabay
