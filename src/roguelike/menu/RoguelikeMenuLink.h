// What the roguelike menus read from the run side of the mode, which fills it in as the game starts. Each entry is
// optional: without the wave count the floor shows no reward, without the streak bonus no house bonus, and without
// the run's start the floor window cannot start a floor.
#pragma once

#include "data/ids/CommanderID.h"

#include <functional>
#include <vector>

namespace ostrabay {

struct RoguelikeMenuLink {
    // How many waves floor `floor` (from 1) sends.
    std::function<int(int floor)> waveCount;
    // The houses' health bonus of a win streak, as a fraction of their health.
    std::function<float(int winStreak)> houseHPBonus;
    // The damage bonus (a fraction, negative for a malus) of a defender class on that floor.
    std::function<float(DefenderClassID classID, int floor)> floorClassDamage;
    // Loads the floor's battle with the run's commander pool, in pick order.
    std::function<void(std::vector<CommanderID> commanders)> startFloor;
};

} // namespace ostrabay
