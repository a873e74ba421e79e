// Wires the events and the modes into the rest of the game at start-up: the calendar, what the wallet and the store
// ask of the events, and the red dots.
#pragma once

namespace ostrabay::EventServices {

// Before the live settings start, which hand the calendar over as they load.
void Register();

} // namespace ostrabay::EventServices
