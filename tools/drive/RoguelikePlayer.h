// How the driver's autoplayer answers the roguelike run's offers during a battle.
#pragma once

namespace ostrabay {

class Driver;

// Answers an open boon or exchange offer by taps on its cards and buttons: new heroes while the field has room, then
// rank-ups, then boons for the classes that fight. True when it tapped something.
bool PlayRoguelikeOffer(Driver& driver);

} // namespace ostrabay
