// The sounds of each troop kind, and the voices of the tutorial's speakers.
#pragma once

#include "data/ids/TutorialCharID.h"
#include "data/troops/Classify.h"
#include "engine/core/OrderedMap.h"

#include <string>
#include <vector>

namespace ostrabay {

struct TroopSoundConfig {
    std::string _run; // A loop.
    std::vector<std::string> _attack = std::vector<std::string>(2);
    std::string _dead;
    std::string _skill;

    const std::string& Run() const { return _run; }
    // One of the attack sounds at random; silence when there is none.
    std::string Attack() const;
    const std::string& Dead() const { return _dead; }
    const std::string& Skill() const { return _skill; }

    FIELDS(TroopSoundConfig, _run, _attack, _dead, _skill)
};

struct TroopsSoundConfig {
    OrderedMap<CommanderID, TroopSoundConfig> _defenders; // A commander's soldiers.
    OrderedMap<CommanderID, TroopSoundConfig> _commanders;
    OrderedMap<AttackerID, TroopSoundConfig> _attackers;
    OrderedMap<TutorialCharID, std::string> _tutorialChars;

    // A raider's by its kind, a commander's by its id, a soldier's by its commander. A kind without sounds is
    // logged and plays silence.
    const TroopSoundConfig& GetTroop(const Classify& classify) const;
    std::string GetTutorialChar(TutorialCharID charID) const;

    FIELDS(TroopsSoundConfig, _defenders, _commanders, _attackers, _tutorialChars)
};

} // namespace ostrabay
