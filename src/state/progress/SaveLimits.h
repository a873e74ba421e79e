// The bounds of saved values that the content tables set. Without a loaded configuration there is none.
#pragma once

namespace ostrabay {

namespace SaveLimits {

// The furthest account level, from 0, that the experience a record can hold reaches.
double AccountLevelIndex();
// The highest commander level.
double CommanderLevel();
// The last tower or dungeon level, from 0: the one whose raiders stand at the raider level table's top.
double ModeLevelIndex();

} // namespace SaveLimits

} // namespace ostrabay
