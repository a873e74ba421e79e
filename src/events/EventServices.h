// Wires the events and the modes into the rest of the game at start-up: the calendar, and the red dots of the tower.
#pragma once

namespace ostrabay::EventServices {

// Before the live settings start, which hand the calendar over as they load.
void Register();

} // namespace ostrabay::EventServices
