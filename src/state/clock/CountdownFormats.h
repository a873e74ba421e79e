// Lets the interface's countdowns read the game clock and write their texts the game's way.
#pragma once

namespace ostrabay {

class TimeManager;

namespace CountdownFormats {
// The clock must stay until `Unregister`.
void Register(const TimeManager& time);
void Unregister();
} // namespace CountdownFormats

} // namespace ostrabay
