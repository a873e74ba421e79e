// What the scene flow needs of the battle it moves into and out of: the island to load for the battle in hand, and
// the battlefield's own steps of preparing, starting, ending, reviving and clearing it. The battlefield registers
// itself with the game manager; without one, no battle can be entered. Its tasks need an owning Object.
#pragma once

#include "engine/core/Task.h"

#include <string>
#include <vector>

namespace ostrabay {

class BattleInfo;
class ProgressTeam;

class BattleStage {
public:
    virtual ~BattleStage() = default;

    // The battle about to be played or played last.
    virtual const BattleInfo& Info() const = 0;
    // Chooses the battle that the next scene change into a battle loads.
    virtual void SetBattleInfo(BattleInfo info) = 0;
    // The template of the island scene of the battle about to be loaded.
    virtual std::string IslandScene() const = 0;
    // Builds the island's battle with these defending teams, then frames it for the camera.
    virtual Task<> PrepareBattle(std::vector<ProgressTeam*> teams) = 0;
    // Puts one defending team on each free start area.
    virtual Task<> Deploy() = 0;
    virtual void StartBattle() = 0;
    // Both sides stop and the waves are called off.
    virtual void OnEndGame() = 0;
    // Fixes the stars and starts the end zoom, after `ForceEnd`.
    virtual void OnBattleEnd(bool isWin, float showDelay) = 0;
    // Brings the defeated teams back and restarts the current wave; the battle goes on meanwhile.
    virtual void ReviveBattle() = 0;
    virtual Task<> ClearBattle() = 0;
};

} // namespace ostrabay
