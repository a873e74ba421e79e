// The tutorial's own switches and the assets that its runners and the island's protect guide use.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "data/ids/CommanderID.h"
#include "engine/core/Fields.h"

#include <string>

namespace ostrabay {

// A preset team for an onboarding battle; kept for the file's form, nothing plays it.
struct FakeTeamConfig {
    CommanderID _commmanderID = CommanderID::SwordA;
    int _commanderLevel = 1;
    int _cheatRagePoint = 40;

    FIELDS(FakeTeamConfig, _commmanderID, _commanderLevel, _cheatRagePoint)
};

struct TutorialConfig {
    // A tester's switch: no runner ever starts.
    bool _skipTutorial = false;
    std::string _onboardIslandAR;
    FakeTeamConfig _team0, _team1, _team2, _teamMageSA;
    int _numberEnemyLeftToTriggerNextWave = 3;
    EffectUnitConfig _mageSAAppearVFX;
    // Played over each house that the first battle asks the player to protect.
    EffectUnitConfig _protectHouseVFX;

    FIELDS(TutorialConfig, _skipTutorial, _onboardIslandAR, _team0, _team1, _team2, _teamMageSA,
           _numberEnemyLeftToTriggerNextWave, _mageSAAppearVFX, _protectHouseVFX)
};

} // namespace ostrabay
