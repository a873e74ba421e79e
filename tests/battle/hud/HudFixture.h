// A running game whose battle group shows the HUD over a small battle: island 1-1, defending teams of standing
// defenders, a raider side with a plan of waves, and a camera, all joined to the HUD through its link.
#pragma once

#include "battle/field/BattleInfo.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/island/IslandBuilder.h"
#include "battle/rating/StarRating.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/DefenseSide.h"
#include "data/troops/TroopAnimConfig.h"
#include "support/EngineTest.h"
#include "troops/stats/TroopStat.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

class BattleWindow;
class CameraManager;
class Defender;
class GameManager;
class InputWindow;
class Label;

class HudFixture : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Deploys `teams` teams of three and shows the HUD for that battle.
    void StartBattle(BattleInfo info, int teams = 3, WavesConfigV2 waves = {});
    // One wave of boats of these sizes.
    static WaveConfigV2 Wave(std::vector<int> boatSizes, AttackerID attackerID = AttackerID::S1_MilitiaA);

    void Kill(Defender& troop);
    std::string TextOf(const std::string& id) const;
    bool IsShown(const std::string& id) const;
    // Presses and releases at screen pixels from the top left, as the player would.
    void Tap(Vec2 pixel);

    GameManager* game = nullptr;
    BattleWindow* hud = nullptr;
    InputWindow* input = nullptr;
    CameraManager* cameras = nullptr;
    BuiltIsland built;
    BattleInfo info;
    DefenseSide defense;
    AttackSide attack;
    StarRating rating;
    std::vector<std::string> toasts;
    std::vector<DefenseTeam*> selected;
    int recovers = 0;
    std::vector<Ray> taps;
    std::vector<DefenseTeam*> revived;

private:
    std::vector<std::unique_ptr<TroopStat>> _stats;
    TroopAnimConfig _animations;
};

} // namespace ostrabay
